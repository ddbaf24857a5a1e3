#pragma once

#include "cli/CliApp.h"
#include "core/AppSettings.h"
#include "core/CodePage.h"
#include "core/ColDoc.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

// What one run of the tool returned and printed.
struct SRun {
    int code;
    std::string out;
    std::string err;
};

inline SRun RunTool(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunCli(args, out, err);
    return {code, out.str(), err.str()};
}

inline QString Text(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

inline QByteArray ReadFile(const std::string& path) {
    return ReadFile(QString::fromStdString(path));
}

inline void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Whether an ISBN-13 (hyphens allowed) is thirteen digits with the right check digit.
inline bool IsbnChecks(const QString& isbn) {
    const QString digits = QString(isbn).remove(u'-');
    if (digits.size() != 13)
        return false;
    int sum = 0;
    for (int i = 0; i < 13; ++i) {
        if (!digits[i].isDigit())
            return false;
        sum += digits[i].digitValue() * (i % 2 == 0 ? 1 : 3);
    }
    return sum % 10 == 0;
}

// A temporary folder for the documents of a test, and a settings store of its own.
class CliFixture : public ::testing::Test {
protected:
    // Each test starts from an empty settings store and the default code page.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        CAppSettings::UseIniFile(m_dir.filePath(QStringLiteral("settings.ini")));
        CCodePage::SetCurrent(QStringLiteral("windows-1252"));
    }

    std::string Path(const char* name) const { return m_dir.filePath(name).toStdString(); }

    std::string Save(CColDoc& doc, const char* name) {
        const std::string path = Path(name);
        EXPECT_TRUE(doc.SaveToFile(QString::fromStdString(path)));
        return path;
    }

    QTemporaryDir m_dir;
};
