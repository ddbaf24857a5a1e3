#include "BenchFixtures.h"

#include "core/ItemImage.h"
#include "exchange/FileImport.h"

#include <Magick++.h>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>
#include <zip.h>

#include <list>
#include <random>
#include <vector>

// The imports of the other programs' files at the size of a large collection: every
// coin with its pictures, from the file to the document with its reference lists.
namespace {

// Coins in the Tellico and OpenNumismat files; the CSV file has bench::kItems rows instead.
constexpr int kCoins = 10000;

struct SFiles {
    QString tellico;
    QString openNumismat;
    QString openNumismatWebp;
    QString openNumismatUnindexed;
    QString csv;
    // Size of the JPEG as encoded, before Unique adds its eight bytes.
    qsizetype pictureBytes = 0;
};

SFiles& Files() {
    static SFiles files;
    return files;
}

// A photograph-like picture of a coin (JPEG, or WebP as OpenNumismat writes since 2025);
// each copy gets bytes of its own after the image's end, which decoders ignore, so that
// no two pictures are alike.
QByteArray CoinPicture(const char* format) {
    InitImagingKit();
    Magick::Image image(Magick::Geometry(320, 240), Magick::Color("goldenrod"));
    // An even colour would compress to very little; the noise gives the encoder detail to store,
    // and the blur softens it.
    image.addNoise(Magick::GaussianNoise);
    image.blur(0, 1.5);
    image.magick(format);
    image.quality(80);
    Magick::Blob blob;
    image.write(&blob);
    // QByteArray copies the bytes here, so the result outlives the blob.
    return QByteArray(static_cast<const char*>(blob.data()), static_cast<qsizetype>(blob.length()));
}

// A WebP as a phone takes a coin: a smooth background, a shaded disc with sharp rims and
// relief, some fine wear; pure noise, which no photograph is, would weigh on the encoder
// as no real photo does.
QByteArray PhotoLikeWebpCoin() {
    InitImagingKit();
    Magick::Image image;
    image.size(Magick::Geometry(320, 240));
    image.read("gradient:#d8d4cc-#7a7468");
    std::list<Magick::Drawable> drawing{Magick::DrawableStrokeColor("#4a3a10"),
                                        Magick::DrawableStrokeWidth(3),
                                        Magick::DrawableFillColor("goldenrod"),
                                        Magick::DrawableCircle(160, 120, 160, 22),
                                        Magick::DrawableStrokeWidth(1.5),
                                        Magick::DrawableFillColor("#e0b040"),
                                        Magick::DrawableCircle(160, 120, 160, 40),
                                        Magick::DrawableFillColor("#a87c18"),
                                        Magick::DrawableEllipse(160, 110, 38, 50, 0, 360),
                                        Magick::DrawableRectangle(120, 168, 200, 178)};
    std::mt19937 random(29); // the same wear at every run
    std::uniform_int_distribution<int> along(80, 240), across(40, 200), shade(0x60, 0xd0);
    for (int i = 0; i < 600; ++i) {
        const int g = shade(random);
        drawing.push_back(Magick::DrawableStrokeColor(Magick::Color(
            static_cast<Magick::Quantum>(g * 257), static_cast<Magick::Quantum>(g * 200),
            static_cast<Magick::Quantum>(g * 80))));
        drawing.push_back(Magick::DrawablePoint(along(random), across(random)));
    }
    image.draw(drawing);
    image.blur(0, 0.6);
    image.magick("WEBP");
    image.quality(80);
    Magick::Blob blob;
    image.write(&blob);
    return QByteArray(static_cast<const char*>(blob.data()), static_cast<qsizetype>(blob.length()));
}

// Pads the number to eight digits, so 42 adds "00000042" and all copies of a picture have the same
// length.
QByteArray Unique(const QByteArray& picture, int n) {
    return picture + QByteArray::number(n).rightJustified(8, '0');
}

// Writes a zip archive with the entries in tellico.xml and one picture per entry under images/. An
// entry finds its picture by name, so the obverse element and the archive member must carry the
// same one.
void WriteTellico(const QString& path, const QByteArray& picture) {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<tellico xmlns=\"http://periapsis.org/tellico/\" syntaxVersion=\"11\">\n"
                     " <collection title=\"Coins\" type=\"8\">\n"
                     "  <fields><field name=\"_default\"/></fields>\n";
    std::vector<QByteArray> pictures;
    std::vector<QByteArray> names;
    for (int i = 0; i < kCoins; ++i) {
        pictures.push_back(Unique(picture, i));
        // The name is the MD5 of the picture's bytes, so the number added by Unique also keeps the
        // names apart.
        names.push_back(QCryptographicHash::hash(pictures.back(), QCryptographicHash::Md5).toHex() +
                        ".jpeg");
        // Coin 1234, for example, gets the year 1934, Type 34, 34 Cents, Country 44, the price
        // $34.50 and Album 2.
        xml += QStringLiteral("  <entry id=\"%1\"><title>%2 Coin %1</title><type>Type %3</type>"
                              "<denomination>%4 Cents</denomination><years><year>%2</year></years>"
                              "<mintmark>D</mintmark><country>Country %5</country>"
                              "<grade>Very Fine-20</grade><service>PCGS</service>"
                              "<pur_date>2003-05-01</pur_date><pur_price>$%4.50</pur_price>"
                              "<location>Album %6</location><obverse>%7</obverse>"
                              "<comments>Bought at the fair&lt;br/&gt;slight wear</comments>"
                              "</entry>\n")
                   .arg(i)
                   .arg(1800 + i % 220)
                   .arg(i % 40)
                   .arg(i % 50)
                   .arg(i % 70)
                   .arg(i / 500)
                   .arg(QString::fromLatin1(names.back()))
                   .toUtf8();
    }
    xml += "  <images/>\n </collection>\n</tellico>\n";
    int error = 0;
    zip_t* archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // The final 0 tells libzip not to free the buffer, which stays owned by this function. libzip
    // reads it when zip_close writes the archive, so neither xml nor pictures may change in
    // between.
    zip_file_add(archive, "tellico.xml", zip_source_buffer(archive, xml.constData(), xml.size(), 0),
                 ZIP_FL_ENC_UTF_8);
    for (std::size_t i = 0; i < pictures.size(); ++i)
        zip_file_add(archive, ("images/" + names[i]).constData(),
                     zip_source_buffer(archive, pictures[i].constData(), pictures[i].size(), 0),
                     ZIP_FL_ENC_UTF_8);
    zip_close(archive); // the buffers live until here
}

// Takes a whole script: sqlite3_exec runs the statements between the semicolons one after another.
void Execute(sqlite3* db, const char* sql) {
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// photosKey: "INTEGER PRIMARY KEY" as OpenNumismat writes it, or "INTEGER" for a photos
// table without an index on its id.
void WriteOpenNumismat(const QString& path, const QByteArray& picture,
                       const char* photosKey = "INTEGER PRIMARY KEY") {
    QFile::remove(path);
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    Execute(db, (QByteArray("CREATE TABLE photos (id ") + photosKey +
                 ", title TEXT, image BLOB, author TEXT, license TEXT, source TEXT);")
                    .constData());
    Execute(db, "CREATE TABLE settings (title CHAR NOT NULL UNIQUE, value CHAR);"
                "INSERT INTO settings VALUES ('Version','10'), ('Type','OpenNumismat');"
                "CREATE TABLE coins (id INTEGER PRIMARY KEY, title TEXT, value NUMERIC, unit TEXT,"
                " country TEXT, region TEXT, year INTEGER, mint TEXT, mintmark TEXT, material TEXT,"
                " grade TEXT, status TEXT, diameter NUMERIC, weight NUMERIC, price2 NUMERIC,"
                " price3 NUMERIC, paydate TEXT, payprice NUMERIC, totalpayprice NUMERIC,"
                " saller TEXT, storage TEXT, seat TEXT, catalognum1 TEXT, subject TEXT, note TEXT,"
                " obverseimg INTEGER, reverseimg INTEGER, image INTEGER, createdat TEXT,"
                " updatedat TEXT, sort_id INTEGER);"
                "BEGIN;");
    sqlite3_stmt* photo = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO photos (id, title, image) VALUES (?, ?, ?)", -1, &photo,
                       nullptr);
    sqlite3_stmt* coin = nullptr;
    sqlite3_prepare_v2(
        db,
        "INSERT INTO coins (id, title, value, unit, country, year, mint, mintmark, material, "
        "grade, status, diameter, weight, price2, price3, paydate, payprice, totalpayprice, "
        "saller, storage, seat, catalognum1, subject, note, obverseimg, reverseimg, createdat) "
        "VALUES (?1, ?2, ?3, 'Cents', ?4, ?5, 'Denver', 'D', 'Silver', 'VF', 'owned', 19.05, "
        "2.5, 1.5, 3, '2003-05-01', 1.2, 1.45, 'Coin shop', ?6, '12', 'KM 192', 'Eagle', "
        "'Bought with the set', ?7, ?8, '2023-05-01T10:11:12.345Z')",
        -1, &coin, nullptr);
    for (int i = 0; i < kCoins; ++i) {
        for (int side = 0; side < 2; ++side) {
            const int id = 2 * i + side + 1;
            const QByteArray bytes = Unique(picture, id);
            sqlite3_bind_int(photo, 1, id);
            sqlite3_bind_text(photo, 2, side == 0 ? "Obverse" : "Reverse", -1, SQLITE_STATIC);
            sqlite3_bind_blob(photo, 3, bytes.constData(), static_cast<int>(bytes.size()),
                              SQLITE_TRANSIENT);
            sqlite3_step(photo);
            sqlite3_reset(photo);
        }
        const QByteArray title = QByteArray::number(i % 50) + " Cents";
        const QByteArray country = "Country " + QByteArray::number(i % 70);
        const QByteArray storage = "Album " + QByteArray::number(i / 500);
        sqlite3_bind_int(coin, 1, i + 1);
        sqlite3_bind_text(coin, 2, title.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(coin, 3, i % 50);
        sqlite3_bind_text(coin, 4, country.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(coin, 5, 1800 + i % 220);
        sqlite3_bind_text(coin, 6, storage.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(coin, 7, 2 * i + 1);
        sqlite3_bind_int(coin, 8, 2 * i + 2);
        sqlite3_step(coin);
        sqlite3_reset(coin);
    }
    sqlite3_finalize(photo);
    sqlite3_finalize(coin);
    Execute(db, "COMMIT;");
    sqlite3_close(db);
}

// From the file to the document: read, matched by name, built and added with the
// entries the coins name. The memory counters compare the peak of the pass with the
// document it leaves.
void ImportFile(benchmark::State& state, const QString& path) {
    double peak = 0;
    double held = 0;
    int items = 0;
    double savedMiB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = std::make_unique<CColDoc>();
        doc->SetKind(CollectibleKind::Coin);
        QStringList notes;
        const bench::CMemoryProbe probe;
        state.ResumeTiming();
        benchmark::DoNotOptimize(FileImport::Run(*doc, path, {}, notes));
        state.PauseTiming();
        peak = probe.PeakMiB();
        held = probe.HeldMiB();
        items = doc->Items().Count();
        // The document as a file, beside the file it came from.
        const QString saved = path + QStringLiteral(".col");
        doc->SaveToFile(saved);
        savedMiB = static_cast<double>(QFileInfo(saved).size()) / (1 << 20);
        QFile::remove(saved);
        doc.reset();
        state.ResumeTiming();
    }
    state.counters["source_MiB"] = static_cast<double>(QFileInfo(path).size()) / (1 << 20);
    state.counters["saved_MiB"] = savedMiB;
    state.counters["items"] = items;
    state.counters["doc_MiB"] = held;
    state.counters["peak_MiB"] = peak;
    state.counters["peak_per_doc"] = held > 0 ? peak / held : 0;
    state.counters["picture_KiB"] = static_cast<double>(Files().pictureBytes) / 1024;
}

void BM_ImportTellicoCoins(benchmark::State& state) {
    ImportFile(state, Files().tellico);
}
BENCHMARK(BM_ImportTellicoCoins)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportOpenNumismatCoins(benchmark::State& state) {
    ImportFile(state, Files().openNumismat);
}
BENCHMARK(BM_ImportOpenNumismatCoins)->Unit(benchmark::kMillisecond)->Iterations(3);

// A photos table without an index on its id: the pictures still come in one pass.
void BM_ImportOpenNumismatUnindexedPhotos(benchmark::State& state) {
    ImportFile(state, Files().openNumismatUnindexed);
}
BENCHMARK(BM_ImportOpenNumismatUnindexedPhotos)->Unit(benchmark::kMillisecond)->Iterations(3);

// Pictures the document cannot keep as they are: each one converted to PNG.
void BM_ImportOpenNumismatWebpCoins(benchmark::State& state) {
    ImportFile(state, Files().openNumismatWebp);
}
BENCHMARK(BM_ImportOpenNumismatWebpCoins)->Unit(benchmark::kMillisecond)->Iterations(1);

// 100,000 rows as a spreadsheet writes them, through to the document.
void BM_ImportCsvCoins(benchmark::State& state) {
    ImportFile(state, Files().csv);
}
BENCHMARK(BM_ImportCsvCoins)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return bench::Main(argc, argv, [](const QTemporaryDir& dir) {
        const QByteArray picture = CoinPicture("JPEG");
        Files().pictureBytes = picture.size();
        Files().tellico = dir.filePath(QStringLiteral("coins.tc"));
        Files().openNumismat = dir.filePath(QStringLiteral("coins.db"));
        Files().openNumismatWebp = dir.filePath(QStringLiteral("webp.db"));
        Files().openNumismatUnindexed = dir.filePath(QStringLiteral("unindexed.db"));
        Files().csv = dir.filePath(QStringLiteral("coins.csv"));
        WriteTellico(Files().tellico, picture);
        WriteOpenNumismat(Files().openNumismat, picture);
        WriteOpenNumismat(Files().openNumismatWebp, PhotoLikeWebpCoin());
        WriteOpenNumismat(Files().openNumismatUnindexed, picture, "INTEGER");
        bench::WriteSpreadsheetCsv(Files().csv, bench::kItems);
    });
}
