// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/viewer/help_browser.h"

#include "help/viewer/text_decode.h"
#include "help/viewer/topic_search.h"

#include <QDesktopServices>
#include <QImage>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace tavrel {

namespace {

// Marks an address as an entry of the open archive: resolve() produces it, and openLink() and
// loadResource() read the archive for no other scheme.
constexpr auto chmScheme = "chm";

std::string entryPath(const QUrl &topic)
{
    return topic.path(QUrl::FullyDecoded).toStdString();
}

bool samePage(const QUrl &a, const QUrl &b)
{
    return a.adjusted(QUrl::RemoveFragment) == b.adjusted(QUrl::RemoveFragment);
}

QString decodeHtml(const std::string &bytes)
{
    const std::string charset = declaredCharset(bytes);
    // Qt's decoder is tried only for a declared charset that isKnownCharset() rejects; if Qt does
    // not know it either, or meets an error, decodeToUtf8() takes over.
    if (!charset.empty() && !isKnownCharset(charset)) {
        QStringDecoder decoder(charset.c_str());
        if (decoder.isValid()) {
            // decode() is lazy: the conversion to QString is what runs it, so it must come before
            // hasError() is asked.
            QString text = decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
            if (!decoder.hasError())
                return text;
        }
    }
    return QString::fromStdString(decodeToUtf8(bytes, charset));
}

// The block's text folded for search, its positions mapped back into the document.
struct FoldedBlock
{
    FoldedText folded;
    int position;

    explicit FoldedBlock(const QTextBlock &block)
        : folded(foldForSearch(block.text())), position(block.position())
    { }
    int start(qsizetype at) const { return position + int(folded.source[std::size_t(at)]); }
    int end(qsizetype at, qsizetype length) const
    {
        // Looks up the last matched character and adds one, because a match at the end of the
        // block has no following character to look up. length must be at least 1. With position 40
        // and a last source offset of 5, the end is 46.
        return position + int(folded.source[std::size_t(at + length - 1)]) + 1;
    }
};

QImage blankImage()
{
    QImage image(1, 1, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

HelpBrowser::HelpBrowser(std::unique_ptr<ChmArchive> archive, QWidget *parent)
    : QTextBrowser(parent), m_archive(std::move(archive))
{
    // With both off, a click only emits anchorClicked, and openLink() decides what happens.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl &link) { openLink(link); });
}

QUrl HelpBrowser::resolve(const QUrl &reference, bool fromRoot) const
{
    QUrl target;
    const QString scheme = reference.scheme().toLower();
    if (reference.isRelative() || scheme == QLatin1String("ms-its") ||
        scheme == QLatin1String("mk") || scheme == QLatin1String("its")) {
        // "ms-its:help.chm::/topic.htm": always this file, whatever it is called.
        const QString path = reference.path(QUrl::FullyDecoded);
        // For "ms-its:help.chm::/topic.htm" the path is "help.chm::/topic.htm", the separator is
        // at 8 and the topic starts at 11; normalisePath() below adds the leading slash.
        const qsizetype separator = path.lastIndexOf(QStringLiteral("::/"));
        if (separator >= 0) {
            target.setScheme(QLatin1String(chmScheme));
            target.setPath(path.mid(separator + 3), QUrl::DecodedMode);
            if (reference.hasFragment())
                target.setFragment(reference.fragment(QUrl::FullyDecoded), QUrl::DecodedMode);
        } else if (reference.isRelative()) {
            const QUrl base =
                (fromRoot || m_current.isEmpty()) ? QUrl(QStringLiteral("chm:///")) : m_current;
            target = base.resolved(reference);
        } else {
            return {};
        }
    } else {
        target = reference;
    }
    // One spelling per entry ("SUB\\Deep.htm" is "/SUB/Deep.htm"), so pages compare equal.
    if (target.scheme() == QLatin1String(chmScheme)) {
        const std::string path = target.path(QUrl::FullyDecoded).toStdString();
        target.setPath(QString::fromStdString(ChmArchive::normalisePath(path)), QUrl::DecodedMode);
    }
    return target;
}

bool HelpBrowser::openLink(const QUrl &link, bool fromRoot)
{
    const QUrl target = resolve(link, fromRoot);
    const QString scheme = target.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
        scheme == QLatin1String("mailto"))
        return QDesktopServices::openUrl(target);
    if (scheme != QLatin1String(chmScheme) || !m_archive->contains(entryPath(target)))
        return false;
    // The page is already loaded, so a new anchor only records history and scrolls; the address
    // already shown changes nothing and still counts as success.
    if (samePage(target, m_current)) {
        if (target.hasFragment() && target != m_current) {
            navigate(target, true);
            scrollToAnchor(target.fragment(QUrl::FullyDecoded));
        }
        return true;
    }
    // Copied because display() overwrites m_current. History is touched only after it succeeds:
    // with A behind and B shown, opening C leaves A and B behind and nothing ahead.
    const QUrl previous = m_current;
    if (!display(target))
        return false;
    if (!previous.isEmpty()) {
        m_back.push_back(previous);
        m_forward.clear();
    }
    announce();
    return true;
}

void HelpBrowser::navigate(const QUrl &topic, bool remember)
{
    if (remember && !m_current.isEmpty()) {
        m_back.push_back(m_current);
        m_forward.clear();
    }
    m_current = topic;
    announce();
}

bool HelpBrowser::display(const QUrl &topic)
{
    // Read before anything changes, so a failure leaves the shown page intact. History and signals
    // are left to the callers, which lets openLink(), backward(), forward() and reload() share
    // this.
    const auto bytes = m_archive->read(entryPath(topic));
    if (!bytes)
        return false;
    // Set first: the page's style sheets are fetched while setHtml() parses it.
    m_current = topic;
    // The marks hold cursors into the text that setHtml() is about to replace.
    setExtraSelections({});
    setHtml(decodeHtml(*bytes));
    if (topic.hasFragment())
        scrollToAnchor(topic.fragment(QUrl::FullyDecoded));
    return true;
}

void HelpBrowser::markWords(const QStringList &words)
{
    QList<QTextEdit::ExtraSelection> marks;
    QTextCharFormat marked;
    marked.setBackground(QColor(0xFF, 0xE0, 0x60));
    marked.setForeground(QColor(Qt::black));
    for (QTextBlock block = document()->begin(); block.isValid() && !words.isEmpty();
         block = block.next()) {
        const FoldedBlock folded(block);
        const QString &text = folded.folded.text;
        for (const QString &word : words) {
            for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
                // A hit inside a word is skipped: "able" does not mark "table".
                if (at > 0 && text[at - 1].isLetterOrNumber())
                    continue;
                qsizetype length = word.size();
                // The mark grows to the whole word: "print" found in "printing" goes from length 5
                // to 8.
                while (at + length < text.size() && text[at + length].isLetterOrNumber())
                    ++length;
                QTextCursor cursor(document());
                cursor.setPosition(folded.start(at));
                cursor.setPosition(folded.end(at, length), QTextCursor::KeepAnchor);
                marks.append({ cursor, marked });
            }
        }
    }
    // Hits were gathered one search word at a time, so within a block they can be out of document
    // order, and first() below must be the topmost.
    std::sort(marks.begin(), marks.end(), [](const auto &a, const auto &b) {
        return a.cursor.position() < b.cursor.position();
    });
    setExtraSelections(marks);
    if (!marks.isEmpty()) {
        QTextCursor first = marks.first().cursor;
        first.setPosition(first.selectionStart());
        setTextCursor(first);
        // Near the top, with the lines after it in view, not at the bottom edge.
        verticalScrollBar()->setValue(verticalScrollBar()->value() + cursorRect(first).top() -
                                      viewport()->height() / 4);
    }
}

bool HelpBrowser::findInTopic(const QString &text, bool backward)
{
    const QString wanted = foldForSearch(text).text;
    if (wanted.isEmpty())
        return false;
    const QTextCursor current = textCursor();
    const int from = backward ? current.selectionStart() : current.selectionEnd();
    // Once through the blocks from the cursor on, then round from the other end.
    std::vector<QTextBlock> blocks;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        blocks.push_back(b);
    if (backward)
        std::reverse(blocks.begin(), blocks.end());
    // Pass 0 accepts only hits beyond the selection, pass 1 the first in search order. With hits
    // at 10 and 50 and the second selected, a forward search finds none in pass 0 and returns 10
    // in pass 1. A sole hit is found again.
    for (int pass = 0; pass < 2; ++pass) {
        for (const QTextBlock &block : blocks) {
            const FoldedBlock folded(block);
            const QString &hay = folded.folded.text;
            qsizetype at = -1;
            if (!backward) {
                for (at = hay.indexOf(wanted); at >= 0 && pass == 0 && folded.start(at) < from;)
                    at = hay.indexOf(wanted, at + 1);
            } else {
                // The hit must end at or before the selection's start. A hit at 0 ends the loop
                // explicitly, because lastIndexOf() takes -1 as the last character and would start
                // again from the end.
                for (at = hay.lastIndexOf(wanted);
                     at >= 0 && pass == 0 && folded.end(at, wanted.size()) > from;)
                    at = at > 0 ? hay.lastIndexOf(wanted, at - 1) : -1;
            }
            if (at < 0)
                continue;
            QTextCursor found(document());
            found.setPosition(folded.start(at));
            found.setPosition(folded.end(at, wanted.size()), QTextCursor::KeepAnchor);
            setTextCursor(found);
            ensureCursorVisible();
            return true;
        }
    }
    return false;
}

void HelpBrowser::announce()
{
    emit sourceChanged(m_current);
    emit backwardAvailable(!m_back.empty());
    emit forwardAvailable(!m_forward.empty());
}

void HelpBrowser::backward()
{
    if (m_back.empty())
        return;
    const QUrl previous = m_current;
    // With A and B behind and C shown, B is displayed, A stays behind and C goes ahead. If B
    // cannot be read, neither stack moves.
    if (!display(m_back.back()))
        return;
    m_back.pop_back();
    m_forward.push_back(previous);
    announce();
}

void HelpBrowser::forward()
{
    if (m_forward.empty())
        return;
    const QUrl previous = m_current;
    const QUrl target = m_forward.back();
    if (!display(target))
        return;
    // Unlike openLink(), stepping forward keeps the rest of the forward list.
    m_forward.pop_back();
    m_back.push_back(previous);
    announce();
}

void HelpBrowser::home()
{
    if (!m_home.isEmpty())
        openLink(m_home);
}

void HelpBrowser::reload()
{
    // Calls display() alone, so reloading adds no history and announces nothing.
    if (!m_current.isEmpty())
        display(m_current);
}

void HelpBrowser::doSetSource(const QUrl &name, QTextDocument::ResourceType)
{
    // setSource() ends up here, so addresses set by code follow the same rules as clicks; a
    // refused one leaves the current page in place.
    openLink(name);
}

QVariant HelpBrowser::loadResource(int type, const QUrl &name)
{
    const QUrl target = resolve(name);
    std::optional<std::string> bytes;
    // Any other scheme leaves bytes empty, so a page that names a web image gets a placeholder and
    // no request is made.
    if (target.scheme() == QLatin1String(chmScheme))
        bytes = m_archive->read(entryPath(target));

    switch (type) {
    case QTextDocument::HtmlResource:
        return bytes ? decodeHtml(*bytes) : QStringLiteral("<html><body></body></html>");
    case QTextDocument::ImageResource: {
        // A null image makes Qt try QImage::load() on the name, from disk.
        QImage image;
        // Bytes that do not decode leave the image null too, so damaged and missing pictures share
        // the placeholder.
        if (bytes)
            image.loadFromData(QByteArrayView(bytes->data(), qsizetype(bytes->size())));
        return image.isNull() ? blankImage() : image;
    }
    case QTextDocument::StyleSheetResource:
        return bytes ? QString::fromStdString(decodeToUtf8(*bytes)) : QString();
    default:
        return bytes ? QByteArray::fromStdString(*bytes) : QByteArray();
    }
}

} // namespace tavrel
