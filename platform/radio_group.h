// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/zoom.h"

#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QRadioButton;

namespace tavrel::platform {

/**
 * A framed group of radio buttons laid out in columns, with its caption in the top
 * edge of the frame. clicked() fires once for each change of selection the user
 * makes; setting the item index in code fires nothing. Focus that enters the group by
 * the keyboard lands on the checked item, whichever item had it last.
 */
class RadioGroup : public QWidget, public Zoomable
{
    Q_OBJECT
public:
    RadioGroup(QWidget *parent, const QString &name, QRect geometry, const QString &caption,
               int columns, const QStringList &items);
    ~RadioGroup() override;

    /** The checked item, or -1 when none is. */
    int itemIndex() const;
    void setItemIndex(int index);

    QString caption() const { return m_caption; }
    QRadioButton *button(int index) const;
    int count() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void applyGeometry() override;

private:
    void arrangeButtons();
    void tabToChecked();

    QString m_caption;
    int m_columns;
    QButtonGroup *m_group;
    bool m_settingIndex = false;
    // The application's focus signal, watched for the items: ended before the items go, since
    // deleting a focused item reports its focus leaving while this group is half torn down.
    QMetaObject::Connection m_focusWatch;
};

} // namespace tavrel::platform
