#pragma once

// What every benchmark shares, so that bench/run-all can gather one table.
//
// Arguments: `--smoke` as the first argument asks for a short run (a few
// requests or chunks, one run) that only checks that the benchmark still
// works: it exits 0 when it did, non-zero when it failed, and judges no
// time. CTest runs every benchmark so (bench_smoke_<program>). Without it,
// the numbers that follow are the benchmark's own (runs, chunks...).
//
// Output: besides its own lines, one line per figure of the table,
// tab-separated:
//
//     RESULT <measure> <figure> <goal> <met: yes, no, or - without a goal>
//
// A smoke run prints its lines too (met "-"), so that their form is tried.

#include <QByteArray>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace Bench {

class Arguments
{
public:
    Arguments(int argc, char **argv)
    {
        int first = 1;
        if (argc > 1 && QByteArray(argv[1]) == "--smoke") {
            m_smoke = true;
            first = 2;
        }
        for (int i = first; i < argc; ++i)
            m_values.push_back(QByteArray(argv[i]));
    }

    bool smoke() const { return m_smoke; }

    // The index-th number given (0 the first after --smoke), within min and
    // max; normal when not given, smoke in a smoke run whatever was given.
    int number(int index, int normal, int smoke, int min, int max) const
    {
        if (m_smoke)
            return smoke;
        if (index >= int(m_values.size()))
            return normal;
        return std::clamp(m_values[size_t(index)].toInt(), min, max);
    }

private:
    bool m_smoke = false;
    std::vector<QByteArray> m_values;
};

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One line of the table as it is.
inline void result(const QByteArray &measure, const QByteArray &figure, const QByteArray &goal,
                   const char *met)
{
    std::printf("RESULT\t%s\t%s\t%s\t%s\n", measure.constData(), figure.constData(),
                goal.constData(), met);
    std::fflush(stdout);
}

// A ratio with the goal "at most goal"; a smoke run judges nothing.
inline void ratioResult(const Arguments &arguments, const QByteArray &measure, double ratio,
                        double goal)
{
    const char *met = arguments.smoke() ? "-" : ratio <= goal ? "yes" : "no";
    result(measure, QByteArray::number(ratio, 'f', 3), "<= " + QByteArray::number(goal), met);
}

} // namespace Bench
