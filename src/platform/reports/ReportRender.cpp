#include "platform/reports/ReportRender.h"

#include <QCache>
#include <QPainter>
#include <QPainterPath>
#include <zint.h>

namespace reports {

QFont MakeFont(const FontSpec& f)
{
    QFont font(f.family);
    font.setPixelSize(std::max(1, qRound(f.size * kTwipsPerPoint)));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

std::vector<FindHit> FindAll(const Document& doc, const QString& text)
{
    std::vector<FindHit> hits;
    if (text.isEmpty())
        return hits;
    for (int p = 0; p < doc.PageCount(); ++p) {
        const auto& items = doc.pages[p].items;
        for (int i = 0; i < int(items.size()); ++i)
            if (items[i].kind == PageItem::Text && items[i].text.contains(text, Qt::CaseInsensitive))
                hits.push_back({p, i});
    }
    return hits;
}

namespace {

void PaintBarcode(QPainter& p, const PageItem& it)
{
    zint_symbol* sym = ZBarcode_Create();
    if (!sym)
        return;
    const QString& s = it.object->symbology;
    sym->symbology = s == QLatin1String("code128") ? BARCODE_CODE128 : s == QLatin1String("ean13") ? BARCODE_EANX : BARCODE_CODE39;
    sym->show_hrt = 0; // the text is drawn below in the report's own font
    const QByteArray data = it.text.toUtf8();
    const int rc = data.isEmpty() ? ZINT_ERROR : ZBarcode_Encode_and_Buffer_Vector(sym, reinterpret_cast<const unsigned char*>(data.constData()), int(data.size()), 0);
    if (rc >= ZINT_ERROR || !sym->vector) {
        // A value the symbology cannot carry shows as text, never as wrong bars.
        p.setPen(Qt::black);
        p.setFont(MakeFont(FontSpec()));
        p.drawText(it.rect, Qt::AlignCenter, it.text);
        ZBarcode_Delete(sym);
        return;
    }
    QRectF bars = it.rect;
    if (it.object->showText) {
        bars.setHeight(it.rect.height() * 0.72);
        const QRectF below(it.rect.left(), bars.bottom(), it.rect.width(), it.rect.height() - bars.height());
        FontSpec fs;
        fs.size = std::max(4.0, below.height() * 0.8 / kTwipsPerPoint);
        p.setPen(Qt::black);
        p.setFont(MakeFont(fs));
        p.drawText(below, Qt::AlignHCenter | Qt::AlignVCenter, it.text);
    }
    const double sx = bars.width() / sym->vector->width;
    const double sy = bars.height() / sym->vector->height;
    p.save();
    p.translate(bars.topLeft());
    p.scale(sx, sy);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (zint_vector_rect* r = sym->vector->rectangles; r; r = r->next)
        p.drawRect(QRectF(r->x, r->y, r->width, r->height));
    p.restore();
    ZBarcode_Delete(sym);
}

const QImage& CachedImage(const QString& file)
{
    static QHash<QString, QImage> cache;
    auto it = cache.find(file);
    if (it == cache.end())
        it = cache.insert(file, QImage(file));
    return *it;
}

} // namespace

void PaintPage(QPainter& p, const Document& doc, int page, const QString& highlight, const FindHit& current)
{
    if (page < 0 || page >= doc.PageCount())
        return;
    const auto& items = doc.pages[page].items;
    p.save();
    for (int i = 0; i < int(items.size()); ++i) {
        const PageItem& it = items[i];
        switch (it.kind) {
        case PageItem::Text: {
            if (it.text.isEmpty())
                break;
            if (!highlight.isEmpty() && it.text.contains(highlight, Qt::CaseInsensitive)) {
                const bool cur = current.page == page && current.item == i;
                p.fillRect(it.rect, cur ? QColor(255, 165, 0, 160) : QColor(255, 255, 0, 130));
            }
            p.setFont(MakeFont(it.format->font));
            p.setPen(it.format->color);
            const int flags = int(it.format->align) | (it.wrap ? int(Qt::AlignTop | Qt::TextWordWrap) : int(Qt::AlignVCenter));
            p.drawText(it.rect, flags, it.text);
            break;
        }
        case PageItem::Line:
        case PageItem::Box: {
            QPen pen(it.object->format.color);
            pen.setWidthF(it.object->lineWidth);
            pen.setStyle(it.object->dotted ? Qt::DotLine : Qt::SolidLine);
            pen.setCapStyle(Qt::FlatCap);
            p.setPen(it.object->lineWidth > 0 ? pen : QPen(Qt::NoPen));
            if (it.kind == PageItem::Line) {
                p.drawLine(it.p1, it.p2);
            } else {
                p.setBrush(it.object->fill.isValid() ? QBrush(it.object->fill) : QBrush(Qt::NoBrush));
                p.drawRect(it.rect);
                p.setBrush(Qt::NoBrush);
            }
            break;
        }
        case PageItem::Image: {
            const QImage& img = CachedImage(it.object->file);
            if (!img.isNull())
                p.drawImage(it.rect, img);
            break;
        }
        case PageItem::Barcode:
            PaintBarcode(p, it);
            break;
        }
    }
    p.restore();
}

QImage RenderPage(const Document& doc, int page, double dpi)
{
    const double k = dpi / kTwipsPerInch;
    QImage img(qRound(doc.PageWidth() * k), qRound(doc.PageHeight() * k), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(k, k);
    PaintPage(p, doc, page);
    return img;
}

} // namespace reports
