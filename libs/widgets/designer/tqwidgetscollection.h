#pragma once

#include <QList>
#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

// The collection through which Qt Designer places the widgets of
// TQWidgets: twelve plug-ins, in the order the designer lists them.
class TQWidgets : public QObject, public QDesignerCustomWidgetCollectionInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)
public:
    explicit TQWidgets(QObject *parent = nullptr);
    ~TQWidgets() override;

    QList<QDesignerCustomWidgetInterface *> customWidgets() const override;

private:
    Q_DISABLE_COPY(TQWidgets)
    QList<QDesignerCustomWidgetInterface *> m_widgets;
};
