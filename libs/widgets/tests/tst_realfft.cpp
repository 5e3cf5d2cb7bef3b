#include <TQWidgets/realfft.h>

#include <QRandomGenerator>
#include <QVector>

#include <velkortest.h>

#include <cmath>
#include <limits>
#include <complex>

namespace {

// The transform written out as its definition, in double precision.
std::complex<double> definition(const QVector<float> &x, int k)
{
    const int n = x.size();
    std::complex<double> sum;
    for (int j = 0; j < n; ++j)
        sum += double(x.at(j)) * std::polar(1.0, 2.0 * 3.14159265358979323846 * double(j) * k / n);
    return sum;
}

} // namespace

class TestRealFft : public QObject
{
    Q_OBJECT
private slots:
    void lengths_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("transformable");
        QTest::newRow("2") << 2 << false;
        QTest::newRow("4") << 4 << true;
        QTest::newRow("6") << 6 << false;
        QTest::newRow("128") << 128 << true;
        QTest::newRow("100") << 100 << false;
        QTest::newRow("4096") << 4096 << true;
        QTest::newRow("8192") << 8192 << false;
        QTest::newRow("0") << 0 << false;
        QTest::newRow("-128") << -128 << false;
        QTest::newRow("int min") << std::numeric_limits<int>::min() << false;
    }

    void lengths()
    {
        QFETCH(int, n);
        QFETCH(bool, transformable);
        QCOMPARE(RealFft::isTransformableLength(n), transformable);
        float data[4] = {1, 2, 3, 4};
        if (!transformable) {
            QVERIFY(!RealFft::forward(data, n));
            QCOMPARE(data[0], 1.0f);
        }
        QVERIFY(!RealFft::forward(nullptr, 128));
    }

    void matchesTheDefinition_data()
    {
        QTest::addColumn<int>("n");
        for (int n = 4; n <= 4096; n *= 2)
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }

    void matchesTheDefinition()
    {
        QFETCH(int, n);
        QRandomGenerator random(n);
        QVector<float> samples(n);
        for (float &sample : samples)
            sample = float(random.bounded(65536) - 32768);
        QVector<float> packed = samples;
        QVERIFY(RealFft::forward(packed.data(), n));

        // Single precision over n terms of up to 32768: allow a relative
        // error of the size float rounding reaches.
        const double tolerance = 32768.0 * n * 1e-5;
        QVERIFY(std::abs(packed.at(0) - definition(samples, 0).real()) < tolerance);
        QVERIFY(std::abs(packed.at(1) - definition(samples, n / 2).real()) < tolerance);
        const int step = n > 256 ? n / 64 : 1; // the definition is slow for long blocks
        for (int k = 1; k < n / 2; k += step) {
            const std::complex<double> expected = definition(samples, k);
            QVERIFY2(std::abs(packed.at(2 * k) - expected.real()) < tolerance, qPrintable(QString::number(k)));
            QVERIFY2(std::abs(packed.at(2 * k + 1) - expected.imag()) < tolerance, qPrintable(QString::number(k)));
        }
    }

    void cosineLandsInItsBin()
    {
        const int n = 128;
        float data[n];
        for (int j = 0; j < n; ++j)
            data[j] = float(1000.0 * std::cos(2.0 * 3.14159265358979323846 * 5 * j / n));
        QVERIFY(RealFft::forward(data, n));
        QVERIFY(std::abs(data[10] - 64000.0f) < 1.0f);
        for (int k = 1; k < n / 2; ++k) {
            if (k != 5)
                QVERIFY(std::abs(data[2 * k]) < 1.0f);
        }
    }
};

VELKOR_TEST_MAIN(TestRealFft)
#include "tst_realfft.moc"
