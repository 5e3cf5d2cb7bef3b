#include "programicon.h"

#include <QIconEngine>
#include <QPainter>

namespace {
// The program icon as a window shows it: its pictures are decoded the first
// time anything asks the icon for a size or a picture (the window system
// when the title bar shows it), not when a window is merely given it. A
// platform without window icons never decodes them at all.
class ProgramIconEngine : public QIconEngine
{
public:
    ProgramIconEngine() = default;
    ProgramIconEngine(const ProgramIconEngine &other) = default;

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    void addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state) override
    {
        icon().addPixmap(pixmap, mode, state);
    }
    void addFile(const QString &fileName, const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        icon().addFile(fileName, size, mode, state);
    }
    QString key() const override { return QStringLiteral("VelkorProgramIcon"); }
    QIconEngine *clone() const override { return new ProgramIconEngine(*this); }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override
    {
        return icon().availableSizes(mode, state);
    }

private:
    QIcon &icon() const
    {
        if (!m_loaded) {
            m_loaded = true;
            for (const int size : {16, 32, 48, 64, 128})
                m_icon.addFile(QStringLiteral(":/VelkorM/Resources/png/velkor_icon/velkor_%1.png").arg(size),
                               QSize(size, size));
        }
        return m_icon;
    }

    mutable QIcon m_icon;
    mutable bool m_loaded = false;
};
} // namespace

QIcon programIcon()
{
    static const QIcon icon(new ProgramIconEngine);
    return icon;
}
