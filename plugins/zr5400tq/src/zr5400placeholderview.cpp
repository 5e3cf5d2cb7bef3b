/*
 * Builds a page from one centred, word-wrapped label whose text is composed once, from the title,
 * in the constructor; notice() reads it back from the label, so no second copy is kept.
 */
#include "zr5400placeholderview.h"

#include <QLabel>
#include <QVBoxLayout>

ZR5400PlaceholderView::ZR5400PlaceholderView(VelkorDevice *device, const QString &title)
    : VelkorView(device)
    , m_notice(new QLabel(this))
{
    setWindowTitle(title);
    m_notice->setObjectName(QStringLiteral("lbl_notAvailable"));
    m_notice->setWordWrap(true);
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->setText(tr("\"%1\" is not available yet.").arg(title));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_notice);
}

ZR5400PlaceholderView::~ZR5400PlaceholderView() = default;

QString ZR5400PlaceholderView::notice() const
{
    return m_notice->text();
}
