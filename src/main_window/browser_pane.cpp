#include "browser_pane.h"

#include "regular_file.h"

#include <QDesktopServices>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// The bytes of a regular file no larger than the pane takes; an empty array for anything else.
QByteArray readRegularFile(const QString& path) {
    QFile file;
    if (openRegularFile(path, file) != ReadStatus::Read || file.size() > BrowserPane::MaxResourceSize)
        return {};
    // A file that grows meanwhile is read only as far as it reached when opened.
    QByteArray bytes(file.size(), Qt::Uninitialized);
    const qint64 read = file.read(bytes.data(), bytes.size());
    if (read < 0)
        return {};
    bytes.truncate(read);
    return bytes;
}

// The bytes a data: address carries, as in "data:image/png;base64,iVBORw0...".
QByteArray bytesOfDataUrl(const QUrl& url) {
    const QByteArray text = url.path(QUrl::FullyEncoded).toLatin1();
    const qsizetype comma = text.indexOf(',');
    if (comma < 0)
        return {};
    const QByteArray payload = QByteArray::fromPercentEncoding(text.sliced(comma + 1));
    return text.first(comma).endsWith(";base64") ? QByteArray::fromBase64(payload) : payload;
}

// The bytes of what url names, as far as the pane reads it: a regular local file of a sane size, or what a data:
// address carries. The pane fetches nothing from elsewhere.
QByteArray bytesAt(const QUrl& url) {
    if (url.isLocalFile())
        return readRegularFile(url.toLocalFile());
    if (url.scheme().isEmpty())
        return readRegularFile(url.path());
    if (url.scheme() == "data"_L1)
        return bytesOfDataUrl(url);
    return {};
}

} // namespace

BrowserPane::BrowserPane(QWidget* parent) : QTextBrowser(parent) {
    // Every link is followed here, by its kind.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &BrowserPane::followLink);
    // The pages are read-only: a drop, files or text, is nothing for the pane to take.
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
}

void BrowserPane::Navigate(const QString& path) {
    setSource(QUrl::fromLocalFile(path));
}

QVariant BrowserPane::loadResource(int type, const QUrl& name) {
    const QByteArray bytes = bytesAt(name.isRelative() ? source().resolved(name) : name);
    if (type != QTextDocument::ImageResource)
        return bytes;
    // A picture it is not handed decoded, the document looks for by its bare name itself, from the folder the
    // program was started in: every picture is handed over decoded, or as a broken one.
    const QImage picture = QImage::fromData(bytes);
    return picture.isNull() ? brokenPicture() : QPixmap::fromImage(picture);
}

QPixmap BrowserPane::brokenPicture() const {
    const QPixmap mark = style()->standardIcon(QStyle::SP_FileIcon).pixmap(16);
    if (!mark.isNull())
        return mark;
    QPixmap nothing(1, 1);
    nothing.fill(Qt::transparent);
    return nothing;
}

void BrowserPane::followLink(const QUrl& link) {
    const QString scheme = link.scheme();
    if (link.isLocalFile() || scheme.isEmpty())
        setSource(link);
    else if (scheme == "http"_L1 || scheme == "https"_L1)
        QDesktopServices::openUrl(link);
    else if (scheme == "mailto"_L1)
        QDesktopServices::openUrl(withoutAttachments(link));
    // Anything else (javascript:, data:, ftp:, a program's own scheme) is nothing a help page should start.
}

QUrl withoutAttachments(QUrl mailLink) {
    QStringList kept;
    for (const QString& field : mailLink.query(QUrl::FullyEncoded).split(u'&', Qt::SkipEmptyParts)) {
        const QString name = QUrl::fromPercentEncoding(field.section(u'=', 0, 0).toUtf8()).trimmed();
        if (name.compare("attach"_L1, Qt::CaseInsensitive) != 0 &&
            name.compare("attachment"_L1, Qt::CaseInsensitive) != 0)
            kept.append(field);
    }
    mailLink.setQuery(kept.isEmpty() ? QString() : kept.join(u'&'));
    return mailLink;
}
