// Feeds every file of the folders given to a fuzz target, built with the ordinary compiler: the inputs that once
// crashed it and the hand-made seeds run on every test run. With "--for SECONDS" it then keeps feeding it inputs of
// its own for that long: every input of one byte, then the seeds cut, spliced and with bytes flipped, inserted and
// removed at random. A broken property stops the run (the target aborts) after the input is printed in hex.
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void feed(const QByteArray& bytes, bool show) {
    if (show) {
        std::printf("input (hex): %s\n", bytes.toHex().constData());
        std::fflush(stdout);
    }
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                           static_cast<std::size_t>(bytes.size()));
}

QByteArray mutated(const QList<QByteArray>& seeds, std::mt19937& random) {
    const auto below = [&random](qsizetype n) { return n <= 0 ? 0 : qsizetype(random() % std::uint32_t(n)); };
    QByteArray bytes = seeds.isEmpty() ? QByteArray() : seeds.at(below(seeds.size()));
    for (int steps = 1 + int(below(8)); steps > 0; --steps) {
        const qsizetype at = below(bytes.size() + 1);
        switch (below(5)) {
        case 0: // a byte changed
            if (!bytes.isEmpty())
                bytes[below(bytes.size())] = char(random());
            break;
        case 1: // a byte inserted
            bytes.insert(at, char(random()));
            break;
        case 2: // a run removed
            bytes.remove(at, below(8));
            break;
        case 3: // cut short
            bytes.truncate(at);
            break;
        default: // a piece of another seed spliced in
            if (!seeds.isEmpty()) {
                const QByteArray& other = seeds.at(below(seeds.size()));
                const qsizetype from = below(other.size());
                bytes.insert(at, other.mid(from, below(other.size() - from + 1)));
            }
        }
    }
    return bytes.left(4096);
}

} // namespace

int main(int argc, char** argv) {
    int replayed = 0;
    double seconds = 0;
    QList<QByteArray> seeds;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--for") == 0 && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
            continue;
        }
        const QDir dir(QString::fromLocal8Bit(argv[i]));
        for (const QFileInfo& info : dir.entryInfoList(QDir::Files, QDir::Name)) {
            QFile file(info.filePath());
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(info.filePath()));
                return 1;
            }
            const QByteArray bytes = file.readAll();
            std::printf("%s\n", qPrintable(info.filePath()));
            std::fflush(stdout); // the name of the input stays on screen if it stops the run
            feed(bytes, false);
            seeds << bytes;
            ++replayed;
        }
    }
    if (replayed == 0) {
        std::fprintf(stderr, "no input to replay\n");
        return 1;
    }
    std::printf("%d inputs replayed\n", replayed);
    if (seconds <= 0)
        return 0;
    const unsigned seed = std::random_device()();
    std::printf("random inputs for %g s, seed %u\n", seconds, seed);
    std::fflush(stdout);
    std::mt19937 random(seed);
    for (int b = 0; b < 256; ++b)
        feed(QByteArray(1, char(b)), true);
    QElapsedTimer clock;
    clock.start();
    qint64 runs = 256;
    while (clock.elapsed() < qint64(seconds * 1000)) {
        for (int i = 0; i < 64; ++i, ++runs)
            feed(mutated(seeds, random), true);
    }
    std::printf("%lld runs\n", static_cast<long long>(runs));
    return 0;
}
