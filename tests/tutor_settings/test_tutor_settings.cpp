/*
 * Checks how tutor settings are described, loaded, saved and read back from text, using a real INI
 * file in a temporary folder. Before each test, init deletes that file and points the platform's
 * settings seam at it, so every SettingsStore the tests create works on that one file. The stored
 * and store helpers open the same file through their own QSettings under the "Settings/" group, so
 * they check what a SettingsStore wrote, and plant raw text, without going through TutorSettings.
 * cleanup resets the seams so no later test inherits the redirected file.
 */
#include "platform/core/Seams.h"
#include "tutor/TutorSettings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace kestrune::tutor;
namespace platform = kestrune::platform;

// Each test builds its own SettingsStore objects; the class keeps only the temporary folder, which
// lives as long as the test object.
class TestTutorSettings : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Shared by the settings seam and by both helpers, so all of them see one file.
    QString iniPath() const { return m_dir.filePath(QStringLiteral("settings.ini")); }

    // Returns an empty string for a key that was never written, which the tray test uses to prove
    // that a key was left alone.
    QString stored(const QString& key)
    {
        QSettings ini(iniPath(), QSettings::IniFormat);
        return ini.value(QStringLiteral("Settings/") + key).toString();
    }
    // The QSettings object is destroyed at the end of the call, which writes the value to the file
    // before a SettingsStore is opened on it.
    void store(const QString& key, const QString& value)
    {
        QSettings ini(iniPath(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Settings/") + key, value);
    }

private slots:
    // Deleting the file first means each test starts with no stored keys, whatever an earlier test
    // saved.
    void init()
    {
        QFile::remove(iniPath());
        platform::setSettingsFile(iniPath());
    }
    void cleanup() { platform::resetSeams(); }

    // Every default is text, as it is on disk: tick states and numbers as digits, the tray choice
    // as "False".
    void theTableHoldsTheNineKeysInLoadOrder()
    {
        QStringList keys, defaults;
        for (const TutorSettingKey& k : tutorSettingKeys()) {
            keys << k.key;
            defaults << k.defaultValue;
        }
        QCOMPARE(keys, (QStringList{"MajorArcana", "MinorArcana", "Cups", "Wands", "Pentacles", "Swords",
                                    "TestType", "Difficulty", "RunAtSysTray"}));
        QCOMPARE(defaults, (QStringList{"1", "1", "1", "1", "1", "1", "1", "0", "False"}));
    }

    // A missing key gives the default of its row in the table, so a first start has all groups
    // ticked, the keyword test and the first level.
    void anEmptyStoreGivesTheFirstStartChoices()
    {
        platform::SettingsStore s;
        const TutorSettings loaded = loadTutorSettings(s);
        QCOMPARE(loaded.majorArcana, std::optional<bool>(true));
        QCOMPARE(loaded.minorArcana, std::optional<bool>(true));
        for (const std::optional<bool>& group : loaded.groups)
            QCOMPARE(group, std::optional<bool>(true));
        QCOMPARE(loaded.testType, std::optional<int>(1));   // keyword test
        QCOMPARE(loaded.difficulty, std::optional<int>(0)); // first level
        QVERIFY(!loaded.runAtSysTray);
        QVERIFY(!s.contains(QStringLiteral("MajorArcana"))); // loading writes nothing
    }

    // The first store lives in its own scope, so it is destroyed and its writes reach the file
    // before stored() reads it. groups[2] is the third group row in the table, Pentacles, so
    // ticking it off shows up as "0" under that key.
    void savingWritesEveryKeyAsText()
    {
        TutorSettings choices = TutorSettings::defaults();
        choices.minorArcana = false;
        choices.groups[2] = false;
        choices.testType = 0;   // Description
        choices.difficulty = 1; // Intermediate
        choices.runAtSysTray = true;
        {
            platform::SettingsStore s;
            saveTutorSettings(s, choices);
        }
        QCOMPARE(stored(QStringLiteral("MajorArcana")), QStringLiteral("1"));
        QCOMPARE(stored(QStringLiteral("MinorArcana")), QStringLiteral("0"));
        QCOMPARE(stored(QStringLiteral("Pentacles")), QStringLiteral("0"));
        QCOMPARE(stored(QStringLiteral("Swords")), QStringLiteral("1"));
        QCOMPARE(stored(QStringLiteral("TestType")), QStringLiteral("0"));
        QCOMPARE(stored(QStringLiteral("Difficulty")), QStringLiteral("1"));
        QCOMPARE(stored(QStringLiteral("RunAtSysTray")), QStringLiteral("True"));

        platform::SettingsStore s;
        const TutorSettings back = loadTutorSettings(s);
        QCOMPARE(back.minorArcana, std::optional<bool>(false));
        QCOMPARE(back.groups[2], std::optional<bool>(false));
        QCOMPARE(back.testType, std::optional<int>(0));
        QCOMPARE(back.difficulty, std::optional<int>(1));
        QVERIFY(back.runAtSysTray);
    }

    // Difficulty still reading empty after the save proves that only the tray key was written. The
    // second save is checked after an explicit sync() rather than after destruction, so sync alone
    // must flush it.
    void theTrayBoxWritesItsKeyAlone()
    {
        {
            platform::SettingsStore s;
            saveRunAtSysTray(s, true);
        }
        QCOMPARE(stored(QStringLiteral("RunAtSysTray")), QStringLiteral("True"));
        QVERIFY(stored(QStringLiteral("Difficulty")).isEmpty());
        platform::SettingsStore s;
        saveRunAtSysTray(s, false);
        s.sync();
        QCOMPARE(stored(QStringLiteral("RunAtSysTray")), QStringLiteral("False"));
    }

    // Stored texts that cannot be read leave their control as it is (an empty
    // value); "RunAtSysTray" counts only when it is exactly "True".
    void storedTextsAreReadByTheirKind_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // Only the loaded optional fields can be left unset; the tray flag is a plain bool and
        // shows as 0 or 1.
        QTest::addColumn<QString>("loaded"); // "-" for left unchanged

        QTest::newRow("tick state 0") << "Cups" << "0" << "0";
        // Blanks around a number are tolerated: " 1 " loads as 1.
        QTest::newRow("tick state with blanks") << "Cups" << " 1 " << "1";
        QTest::newRow("tick state not a number") << "Cups" << "yes" << "-";
        QTest::newRow("tick state out of range") << "Cups" << "7" << "-";
        QTest::newRow("test type 0") << "TestType" << "0" << "0";
        // 2 is accepted as a difficulty below but refused as a test type.
        QTest::newRow("test type without such a button") << "TestType" << "2" << "-";
        QTest::newRow("difficulty 2") << "Difficulty" << "2" << "2";
        QTest::newRow("difficulty not a number") << "Difficulty" << "hard" << "-";
        QTest::newRow("tray True") << "RunAtSysTray" << "True" << "1";
        // The tray check is case-sensitive, so "true" and "1" both load as off.
        QTest::newRow("tray true in lower case") << "RunAtSysTray" << "true" << "0";
        QTest::newRow("tray 1") << "RunAtSysTray" << "1" << "0";
    }
    // Each row plants one key and loads all settings; the other keys are missing and fall back to
    // their defaults.
    void storedTextsAreReadByTheirKind()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, loaded);
        store(key, value);
        platform::SettingsStore s;
        const TutorSettings t = loadTutorSettings(s);
        // Generic so that it serves both optional<bool> and optional<int>; int(*v) turns true into
        // 1.
        auto shown = [](auto v) { return v ? QString::number(int(*v)) : QStringLiteral("-"); };
        QString got;
        if (key == QLatin1String("Cups"))
            got = shown(t.groups[0]);
        else if (key == QLatin1String("TestType"))
            got = shown(t.testType);
        else if (key == QLatin1String("Difficulty"))
            got = shown(t.difficulty);
        else
            got = QString::number(int(t.runAtSysTray));
        QCOMPARE(got, loaded);
    }
};

// The settings code needs no widgets, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestTutorSettings)
#include "test_tutor_settings.moc"
