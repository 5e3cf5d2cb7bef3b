/*
 * Checks the two connector views from outside: through their properties and slots, and by
 * rendering them and reading the pixel at each pin's centre. The centres come from helper
 * functions that repeat the layout arithmetic of the views, so a layout change has to be made in
 * both places. A counting subclass shows how often a port paints, which lets a test tell a needed
 * repaint from a superfluous one. Most tests build their own port, so no status carries over
 * between them.
 */
#include <TQGui/trvmainport.h>
#include <TQGui/trvsideport.h>

#include "imagecheck.h"

#include <QMetaEnum>
#include <QMetaMethod>
#include <QMetaProperty>

#include <velkortest.h>

#include <limits>
#include <memory>

namespace {

// The ports' default colours, which statesAndColours verifies. Pixels are compared with them
// exactly, which works because the samples are taken at pin centres, away from the smoothed edges.
const QColor UndefinedColor(139, 90, 29);
const QColor OperationalColor(118, 238, 0);
const QColor FaultyColor(238, 0, 0);

// Opens the pin setter and the colour lookup, and counts paints.
template <typename Port>
class Counted : public Port
{
public:
    using Port::colorByStatus;
    using Port::setPinStatus;
    // Counts paints caused by rendering as well as those on screen, so a test must read it again
    // after a render.
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++paints;
        Port::paintEvent(event);
    }
};

// The centres of the main connector's pin places as the view lays them
// out: [column][row], column 8 being the power-switch socket (rows 0, 1).
QPoint mainPinCentre(const QSize &size, int column, int row)
{
    // The same integer divisions in the same order as the view, since rounding differently would
    // move the sample off the pin. At 220 by 180, cw is 21 and r is 9, and column 0, row 0 comes
    // out at (36, 49).
    const int w = size.width();
    const int h = size.height();
    const int iw = w - 2 * (w / 10);
    const int ih = h - 2 * (h / 10);
    const int fs = ih / 20;
    const int originX = w / 10 + iw / 40;
    const int originY = h / 10 + (fs != 0 ? fs : 1);
    const int cw = (iw - 2 * (iw / 40)) / 8;
    const int lh = fs + 1;
    const int r = 7 * cw / 16;
    const int t = 3 * lh / 2;
    int x = column * cw + cw / 2 - r / 2;
    int y = 0;
    if (column < 8) {
        const int rows[3] = {t + lh, t + 2 * lh + r, t + 3 * lh + 2 * r};
        y = rows[row];
    } else {
        // The socket has no column of its own on the widget: it shares its x with column 7 and
        // differs in height only.
        x = 7 * cw + cw / 2 - r / 2;
        y = t + 2 * r + (row == 0 ? 2 : 3) * ih / 8 + 3 * lh;
    }
    return QPoint(originX + x + r / 2, originY + y + r / 2);
}

// The side connector's six pin places, left to right.
QPoint sidePinCentre(const QSize &size, int place)
{
    // At 300 by 180, p is 12 and d is 5, so place 0 is at (60, 59) and each further place lies 12
    // pixels to the right.
    const int w = size.width();
    const int h = size.height();
    const int iw = w - 2 * (w / 10);
    const int ih = h - 2 * (h / 10);
    const int fs = ih / 20;
    const int t = 3 * fs / 2;
    const int p = (iw - 2 * (iw / 10)) / 15;
    const int d = 7 * p / 16;
    const int originX = w / 10 + iw / 10;
    const int originY = h / 10 + (ih / 10 != 0 ? ih / 10 : 1);
    return QPoint(originX + p / 2 + place * p - 7 * p / 32 + d / 2, originY + 5 * t / 2 + d / 2);
}

QStringList slotSignatures(const QMetaObject *meta)
{
    QStringList names;
    // Starting at methodOffset leaves out inherited slots, so only those the class itself declares
    // are listed, in the order of declaration.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() == QMetaMethod::Slot)
            names << QString::fromLatin1(meta->method(i).methodSignature());
    }
    return names;
}

} // namespace

// Q_OBJECT in a .cpp file needs the generated .moc included at the end of that file, or the test
// does not link.
class TestConnectorPorts : public QObject
{
    Q_OBJECT
private slots:
    void statesAndColours()
    {
        Counted<TRVMainPort> port;
        QCOMPARE(int(AbstractPort::Undefined), -1);
        QCOMPARE(int(AbstractPort::Operational), 0);
        QCOMPARE(int(AbstractPort::Faulty), 255);
        QVERIFY(QMetaEnum::fromType<AbstractPort::PinStatus>().isValid());
        QCOMPARE(port.colorUndefined(), UndefinedColor);
        QCOMPARE(port.colorOperational(), OperationalColor);
        QCOMPARE(port.colorFaulty(), FaultyColor);
        QCOMPARE(port.property("faulty").value<QColor>(), FaultyColor);
        // Pins nobody has set read as Undefined, whatever their number, even a negative one.
        QCOMPARE(port.pinStatus(5), AbstractPort::Undefined);
        QCOMPARE(port.pinStatus(-7), AbstractPort::Undefined);
        QCOMPARE(port.minimumSizeHint(), QSize(220, 180));
        QCOMPARE(TRVSidePort().minimumSizeHint(), QSize(300, 180));

        // A state outside the three is kept but has no colour of its own.
        port.setPinStatus(-7, AbstractPort::PinStatus(42));
        QCOMPARE(int(port.pinStatus(-7)), 42);
        QVERIFY(!port.colorByStatus(AbstractPort::PinStatus(42)).isValid());
        QVERIFY(!port.color(AbstractPort::PinStatus(42)).isValid());
        // A colour given to an unknown state can be read back through color, while colorByStatus
        // goes on answering for the three known states only.
        port.setColor(AbstractPort::PinStatus(42), Qt::blue);
        QVERIFY(!port.colorByStatus(AbstractPort::PinStatus(42)).isValid());
        QCOMPARE(port.color(AbstractPort::PinStatus(42)), QColor(Qt::blue));
        // The extreme pin number and state have no result to compare: the check is that storing
        // them and painting afterwards does no harm.
        port.setPinStatus(std::numeric_limits<int>::min(), AbstractPort::PinStatus(std::numeric_limits<int>::max()));
        (void)ImageCheck::render(&port);
    }

    // The position of a name in the properties list is its pin number, so the order here is part
    // of the test. The slots must stand in the order the class declares them.
    void pinsAsProperties_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QStringList>("properties");
        QTest::addColumn<QStringList>("slotNames");
        QTest::newRow("main") << "TRVMainPort"
                              << QStringList{"SYS", "AUX", "PIT", "RUD", "ELE", "AIL", "CH1", "CH2", "CH3", "CH4", "PWRSW"}
                              << QStringList{"setSysPin", "setAuxPin", "setPitPin", "setRudPin", "setElePin",
                                             "setAilPin", "setCh1Pin", "setCh2Pin", "setCh3Pin", "setCh4Pin",
                                             "setPwrswPin"};
        QTest::newRow("side") << "TRVSidePort" << QStringList{"RX1", "RX2", "AUX2"}
                              << QStringList{"setRx1Pin", "setRx2Pin", "setAux2Pin"};
    }

    void pinsAsProperties()
    {
        QFETCH(QString, className);
        QFETCH(QStringList, properties);
        QFETCH(QStringList, slotNames);
        std::unique_ptr<AbstractPort> port;
        if (className == QLatin1String("TRVMainPort"))
            port.reset(new TRVMainPort);
        else
            port.reset(new TRVSidePort);
        const QMetaObject *meta = port->metaObject();
        QStringList expectedSlots;
        for (const QString &slot : slotNames)
            expectedSlots << slot + QStringLiteral("(AbstractPort::PinStatus)");
        // Compares whole lists, so an extra, missing or reordered slot fails as well as a renamed
        // one.
        QCOMPARE(slotSignatures(meta), expectedSlots);
        for (int pin = 0; pin < properties.size(); ++pin) {
            const QMetaProperty property = meta->property(meta->indexOfProperty(qPrintable(properties.at(pin))));
            QVERIFY2(property.isValid(), qPrintable(properties.at(pin)));
            QVERIFY(property.isEnumType());
            // The property names pin number `pin`.
            QVERIFY(port->setProperty(qPrintable(properties.at(pin)), QVariant::fromValue(AbstractPort::Faulty)));
            // Written through the property and read back by pin number, which proves that name and
            // number belong together. The next line reads it through the property again.
            QCOMPARE(port->pinStatus(pin), AbstractPort::Faulty);
            QCOMPARE(property.read(port.get()).value<AbstractPort::PinStatus>(), AbstractPort::Faulty);
        }
        // The parentheses round the expected list keep its commas from splitting the macro's
        // arguments.
        QCOMPARE(slotSignatures(&AbstractPort::staticMetaObject),
                 (QStringList{"clear()", "setColorUndefined(QColor)", "setColorOperational(QColor)",
                              "setColorFaulty(QColor)", "setPinStatus(int,AbstractPort::PinStatus)"}));
    }

    // Covers the places without a pin of their own too: those must look the same as a pin with no
    // status yet.
    void freshMainPortIsUndefinedEverywhere()
    {
        TRVMainPort port;
        port.resize(220, 180);
        const QImage fresh = ImageCheck::render(&port);
        for (int column = 0; column < 8; ++column) {
            for (int row = 0; row < 3; ++row)
                QCOMPARE(fresh.pixelColor(mainPinCentre(port.size(), column, row)), UndefinedColor);
        }
        for (int row = 0; row < 2; ++row)
            QCOMPARE(fresh.pixelColor(mainPinCentre(port.size(), 8, row)), UndefinedColor);
    }

    // From ELE to CH4 the column is the pin number less 2. AUX, PIT and RUD share column 1 with
    // the numbers running upwards from the bottom row. The power switch appears twice because one
    // pin colours both places of its socket.
    void mainPinPlaces_data()
    {
        QTest::addColumn<int>("pin");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::newRow("SYS") << 0 << 0 << 0;
        QTest::newRow("AUX") << 1 << 1 << 2;
        QTest::newRow("PIT") << 2 << 1 << 1;
        QTest::newRow("RUD") << 3 << 1 << 0;
        QTest::newRow("ELE") << 4 << 2 << 0;
        QTest::newRow("AIL") << 5 << 3 << 0;
        QTest::newRow("CH1") << 6 << 4 << 0;
        QTest::newRow("CH4") << 9 << 7 << 0;
        QTest::newRow("PWRSW upper") << 10 << 8 << 0;
        QTest::newRow("PWRSW lower") << 10 << 8 << 1;
    }

    // Sets a single pin and looks at its place. The place below it must stay undefined, except in
    // column 1, where the rows belong to other pins, and at the socket, whose two places change
    // together.
    void mainPinPlaces()
    {
        QFETCH(int, pin);
        QFETCH(int, column);
        QFETCH(int, row);
        // Two sizes, because a place that is right at one size could still be wrong once the
        // integer divisions round differently.
        for (const QSize size : {QSize(220, 180), QSize(440, 360)}) {
            Counted<TRVMainPort> port;
            port.resize(size);
            port.setPinStatus(pin, AbstractPort::Faulty);
            const QImage image = ImageCheck::render(&port);
            QCOMPARE(image.pixelColor(mainPinCentre(size, column, row)), FaultyColor);
            // Its neighbour in the column stays as it was.
            if (column < 8 && column != 1)
                QCOMPARE(image.pixelColor(mainPinCentre(size, column, row + 1)), UndefinedColor);
        }
    }

    void sidePinPlaces()
    {
        TRVSidePort port;
        port.resize(300, 180);
        const QImage fresh = ImageCheck::render(&port);
        for (int place = 0; place < 6; ++place)
            QCOMPARE(fresh.pixelColor(sidePinCentre(port.size(), place)), UndefinedColor);
        // AUX2 at place 1, RX2 at 2, RX1 at 3.
        port.setAux2Pin(AbstractPort::Faulty);
        // RX2 gets another status than its neighbours on both sides, so a shift by one place would
        // show.
        port.setRx2Pin(AbstractPort::Operational);
        port.setRx1Pin(AbstractPort::Faulty);
        const QImage set = ImageCheck::render(&port);
        QCOMPARE(set.pixelColor(sidePinCentre(port.size(), 0)), UndefinedColor);
        QCOMPARE(set.pixelColor(sidePinCentre(port.size(), 1)), FaultyColor);
        QCOMPARE(set.pixelColor(sidePinCentre(port.size(), 2)), OperationalColor);
        QCOMPARE(set.pixelColor(sidePinCentre(port.size(), 3)), FaultyColor);
        QCOMPARE(set.pixelColor(sidePinCentre(port.size(), 4)), UndefinedColor);
        QCOMPARE(set.pixelColor(sidePinCentre(port.size(), 5)), UndefinedColor);
    }

    // Relies on the port painting inside the setter call: the counter is compared straight
    // afterwards, with no event loop in between.
    void repaintOnlyOnChange()
    {
        Counted<TRVMainPort> port;
        port.resize(220, 180);
        port.show();
        // A widget that is not visible does not paint on a repaint call, so the counts mean
        // something only once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&port));
        QTRY_VERIFY(port.paints > 0);
        int paints = port.paints;
        port.setAilPin(AbstractPort::Faulty);
        port.setAilPin(AbstractPort::Faulty);
        // Two calls with the same status, one paint: the second call changes nothing. The
        // increment also moves the expected count on for the comparison after setColorFaulty.
        QCOMPARE(port.paints, ++paints);
        QCOMPARE(port.pinStatus(5), AbstractPort::Faulty);
        QCOMPARE(port.ailPin(), AbstractPort::Faulty);

        // A new colour shows at the next repaint only.
        port.setColorFaulty(Qt::blue);
        QCOMPARE(port.paints, paints);
        QCOMPARE(port.colorFaulty(), QColor(Qt::blue));
        QCOMPARE(ImageCheck::render(&port).pixelColor(mainPinCentre(port.size(), 3, 0)), QColor(Qt::blue));

        // The render just above painted as well, so the count is taken afresh before clear.
        paints = port.paints;
        port.clear();
        // Clearing costs one repaint for the whole port.
        QCOMPARE(port.paints, paints + 1);
        QCOMPARE(port.pinStatus(5), AbstractPort::Undefined);
        QCOMPARE(ImageCheck::render(&port).pixelColor(mainPinCentre(port.size(), 3, 0)), UndefinedColor);
    }

    // Has no comparisons: it passes when painting finishes at each size. At 9 by 9 and below, the
    // font size and pin size come out as 0, and the last two sizes stretch the layout to extreme
    // proportions.
    void anySizePaints()
    {
        TRVMainPort main;
        TRVSidePort side;
        for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(9, 9), QSize(30, 1000), QSize(2000, 40)}) {
            main.resize(size);
            side.resize(size);
            (void)ImageCheck::render(&main);
            (void)ImageCheck::render(&side);
        }
    }
};

VELKOR_TEST_MAIN(TestConnectorPorts)
#include "tst_connectorports.moc"
