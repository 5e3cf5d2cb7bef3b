#pragma once

#include "tarvotestbench.h"

#include <Tarvo/tarvofblv50_tarvooverview.h>
#include <Tarvo/tarvofblv50app.h>
#include <Tarvo/tarvofblv50backuprestoreview.h>

#include <TQCore/tqdatapreset.h>

#include <QLabel>
#include <QList>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QStringList>

#include <memory>

namespace StatusTest {

// Discovers the bench's controller and waits until the overview's start-up
// load of the parameter image is complete.
inline TarvoFblv50App *loadedDevice(TarvoTestBench &bench)
{
    return bench.discoverLoaded();
}

// The values of every built-in preset, by resource path.
inline QMap<QString, QMap<quint16, qint32>> presetValues()
{
    QMap<QString, QMap<quint16, qint32>> values;
    for (const QString &path : TarvoFblv50BackupRestoreView::builtInPresets()) {
        TQDataPreset preset;
        if (preset.reloadPresetFromFile(path))
            values.insert(path, *preset.getDataMap());
    }
    return values;
}

// Gives the controller every parameter a built-in preset sets, with the
// ranges a controller reports for them: offsets and asymmetry around zero,
// everything else from 0 up to servo pulse widths and gear ratios.
inline void addPresetParameters(TarvoSimulator &device)
{
    QSet<quint16> ids;
    for (const QMap<quint16, qint32> &values : presetValues()) {
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            ids.insert(it.key());
    }
    for (quint16 id : ids) {
        const bool signedValue = id == 4020 || id == 4021 || id == 10120;
        TarvoSimulator::Parameter p;
        p.min = signedValue ? -200 : 0;
        p.max = signedValue ? 200 : 2000;
        p.def = 0;
        p.value = signedValue ? -5 : 1;
        device.setParameter(id, p);
    }
}

// A page whose message boxes are answered through the page's seam without
// a dialog: each gets answer, and its title and text are remembered.
template <typename Page>
class AnsweringPage : public Page
{
public:
    using Page::Page;

    QMessageBox::StandardButton answer = QMessageBox::Yes;
    QStringList titles;
    QStringList texts;

protected:
    QMessageBox::StandardButton showMessage(QMessageBox::Icon, const QString &title, const QString &text,
                                            QMessageBox::StandardButtons) override
    {
        titles << title;
        texts << text;
        return answer;
    }
};

template <typename T>
T *child(QObject *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

inline QString text(QObject *page, const char *name)
{
    if (auto *label = child<QLabel>(page, name))
        return label->text();
    if (auto *button = child<QPushButton>(page, name))
        return button->text();
    return QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

} // namespace StatusTest
