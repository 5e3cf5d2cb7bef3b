#pragma once

#include "tarvotestbench.h"

#include <Tarvo/tarvofblv50_tarvooverview.h>
#include <Tarvo/tarvofblv50app.h>

#include <Velkor/velkorview.h>
#include <Velkor/velkorviewmodel.h>

#include <TQWidgets/tqappbutton.h>

#include <QByteArray>
#include <QPushButton>

namespace PageTest {

// The page of type T among the device's pages, or null.
template <typename T>
T *devicePage(VelkorDevice *device)
{
    VelkorViewModel *pages = device ? device->viewModel() : nullptr;
    for (int row = 0; pages && row < pages->rowCount(); ++row) {
        auto *item = dynamic_cast<VelkorViewItem *>(pages->item(pages->index(row, 0)));
        if (auto *page = item ? qobject_cast<T *>(item->view()) : nullptr)
            return page;
    }
    return nullptr;
}

template <typename T>
T *child(QObject *parent, const char *name)
{
    return parent ? parent->findChild<T *>(QLatin1String(name)) : nullptr;
}

// How often the controller received exactly these bytes (a whole frame, as
// it went over the line).
inline int received(TarvoSimulator &device, const char *hexFrame)
{
    return device.line().received().count(QByteArray::fromHex(hexFrame));
}

// The user presses and releases "+" (or "-") of a value button once.
inline void step(TQAppButton *button, bool up = true)
{
    QTest::mouseClick(button->findChild<QPushButton *>(up ? QStringLiteral("pb_plus")
                                                           : QStringLiteral("pb_minus")),
                      Qt::LeftButton);
}

inline QString shown(TQAppButton *button)
{
    return button ? QString::number(button->getValue()) : QStringLiteral("<missing>");
}

// The governor's parameters as a controller reports them, each value
// distinct, the governor on.
inline void addGovernorParameters(TarvoSimulator &device)
{
    const struct
    {
        quint16 id;
        TarvoSimulator::Parameter p;
    } parameters[] = {
        {2500, {0, 255, 0, 0}},       {3000, {0, 2, 0, 1}},         {3001, {1, 20, 1, 3}},
        {3002, {100, 2000, 1000, 850}}, {3010, {0, 2000, 1100, 1120}}, {3011, {0, 2000, 1900, 1880}},
        {3020, {0, 1000, 0, 300}},    {3021, {10, 100, 20, 25}},     {3035, {0, 250, 100, 120}},
        {3050, {0, 100, 50, 55}},     {3051, {0, 100, 50, 45}},      {10300, {0, 100, 10, 11}},
        {10301, {0, 100, 10, 12}},    {11300, {0, 100, 10, 21}},     {11301, {0, 100, 10, 22}},
        {12300, {0, 100, 10, 31}},    {12301, {0, 100, 10, 32}},
    };
    for (const auto &entry : parameters)
        device.setParameter(entry.id, entry.p);
}

// The receiver setup as a controller reports it: receiver type 5 (SRXL),
// channels 0 to 8 in order, nothing skipped, a signed failsafe position,
// TelemetryInput 0 and the capacity correction 100 of 50 to 150.
inline void addReceiverParameters(TarvoSimulator &device)
{
    const struct
    {
        quint16 id;
        TarvoSimulator::Parameter p;
    } parameters[] = {
        {2000, {0, 20, 8, 5}},        {2050, {-1000, 1000, 0, -120}}, {2500, {0, 255, 0, 0}},
        {3000, {0, 2, 0, 1}},         {5000, {0, 0xFFFF, 0, 0}},      {5010, {50, 150, 100, 100}},
    };
    for (const auto &entry : parameters)
        device.setParameter(entry.id, entry.p);
    for (quint16 i = 0; i < 9; ++i)
        device.setParameter(quint16(2010 + i), {0, 17, i, i});
}

} // namespace PageTest
