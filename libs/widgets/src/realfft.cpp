#include <TQWidgets/realfft.h>

#include <cmath>
#include <complex>
#include <utility>

// Our own small transform rather than a library one: the chart depends on
// the exact packed layout and sign convention above, which FFTW's r2c
// (separate output array, negative exponent, n/2+1 bins) does not give
// without a copy and reshuffle, and a few dozen lines suffice for blocks of
// at most 4096 samples.
//
// The n real samples are read as n/2 complex values z_j = x_2j + i*x_(2j+1),
// transformed with an iterative radix-2 decimation-in-time FFT, and then
// split into the spectrum of the real sequence:
//   E_k = (Z_k + conj Z_(m-k)) / 2, O_k = (Z_k - conj Z_(m-k)) / 2i,
//   X_k = E_k + w^k O_k and X_(m-k) = conj(E_k - w^k O_k), w = e^(2*pi*i/n),
// with m = n/2. Twiddles are computed in double precision; the data stay
// in single precision.

namespace {

using Complex = std::complex<double>;

constexpr double pi = 3.14159265358979323846;

Complex at(const float *data, int k)
{
    return Complex(data[2 * k], data[2 * k + 1]);
}

void store(float *data, int k, Complex value)
{
    data[2 * k] = static_cast<float>(value.real());
    data[2 * k + 1] = static_cast<float>(value.imag());
}

// In-place complex transform of m interleaved values, exponent sign +.
void complexForward(float *data, int m)
{
    for (int i = 1, j = 0; i < m; ++i) {
        int bit = m >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j) {
            std::swap(data[2 * i], data[2 * j]);
            std::swap(data[2 * i + 1], data[2 * j + 1]);
        }
    }
    for (int length = 2; length <= m; length <<= 1) {
        const double angle = 2.0 * pi / length;
        const int half = length / 2;
        for (int start = 0; start < m; start += length) {
            for (int k = 0; k < half; ++k) {
                const Complex w = std::polar(1.0, angle * k);
                const Complex even = at(data, start + k);
                const Complex odd = at(data, start + k + half) * w;
                store(data, start + k, even + odd);
                store(data, start + k + half, even - odd);
            }
        }
    }
}

} // namespace

namespace RealFft {

bool isTransformableLength(int n)
{
    return n >= minimumLength && n <= maximumLength && (n & (n - 1)) == 0;
}

bool forward(float *data, int n)
{
    if (!data || !isTransformableLength(n))
        return false;
    const int m = n / 2;
    complexForward(data, m);

    const double z0Real = data[0];
    const double z0Imag = data[1];
    data[0] = static_cast<float>(z0Real + z0Imag);
    data[1] = static_cast<float>(z0Real - z0Imag);

    const Complex i(0.0, 1.0);
    for (int k = 1; k <= m / 2; ++k) {
        const Complex zk = at(data, k);
        const Complex zmk = std::conj(at(data, m - k));
        const Complex even = (zk + zmk) / 2.0;
        const Complex odd = (zk - zmk) / (2.0 * i);
        const Complex turned = std::polar(1.0, 2.0 * pi * k / n) * odd;
        store(data, k, even + turned);
        if (k != m - k)
            store(data, m - k, std::conj(even - turned));
    }
    return true;
}

} // namespace RealFft
