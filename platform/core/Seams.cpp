/*
 * Holds the process-wide state behind each seam and the default each one falls back to. Every
 * getter first checks its override (a non-null pointer, a non-empty string or a set function) and
 * otherwise uses the real system: the wall clock, a Mersenne twister seeded from a high-resolution
 * clock, the Qt application's paths, the XDG folders, a per-user INI store, Qt's event loop and a
 * thread sleep. Clock and random overrides are raw pointers that are not owned here, so an
 * installed one must outlive its use or be cleared. resetSeams() clears every override, including
 * the save fault hook kept in SaveFile.cpp.
 */
#include "platform/core/Seams.h"

#include "platform/core/Installed.h"
#include "platform/core/SaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

#include <chrono>

namespace kestrune::platform {

namespace {

Clock g_systemClock;
Clock* g_clock = nullptr;

RandomSource& systemRandom()
{
    // A function-local static, so the default source is built and seeded from the clock only on
    // its first use.
    static MersenneRandom source;
    return source;
}
RandomSource* g_random = nullptr;

QString g_applicationFolder;
QString g_executablePath;
QString g_settingsFile;
QString g_autostartFolder;
QString g_userDataHome;
std::function<void()> g_eventPump;
std::function<void(int)> g_waitHook;

// An XDG base folder: the variable's value when it is an absolute path (the
// base-directory rules ignore relative ones), else the fallback under home.
QString xdgBaseFolder(const char* variable, const QString& homeFallback)
{
    QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return value;
    return QDir::homePath() + homeFallback;
}

} // namespace

QDateTime Clock::now() const { return QDateTime::currentDateTime(); }

Clock& clock() { return g_clock ? *g_clock : g_systemClock; }
void setClock(Clock* c) { g_clock = c; }

MersenneRandom::MersenneRandom() { reseed(); }

MersenneRandom::MersenneRandom(quint32 seed) : m_engine(seed), m_fixed(true) {}

float MersenneRandom::uniform()
{
    // 24 random bits give every representable step of a float in [0, 1).
    const quint32 bits = static_cast<quint32>(m_engine()) >> 8;
    // The shift keeps the top 24 of the engine's 32 bits. The largest value, 16777215, times 2^-24
    // gives 0.99999994, so 1.0 is never returned.
    return static_cast<float>(bits) * (1.0f / 16777216.0f);
}

void MersenneRandom::reseed()
{
    // A fixed-seed source keeps its sequence going, because restarting it from the clock would
    // make its output impossible to reproduce.
    if (m_fixed)
        return;
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Both halves of the 64-bit tick count go into the seed sequence, so the whole reading counts.
    std::seed_seq seq{static_cast<quint32>(ticks), static_cast<quint32>(ticks >> 32)};
    m_engine.seed(seq);
}

float ScriptedRandom::uniform()
{
    // With nothing scripted, every draw is 0.0f, and m_next does not advance.
    if (m_values.empty())
        return 0.0f;
    // The index is clamped to the last value. With {0.2, 0.7}, the calls give 0.2, 0.7, 0.7, and
    // so on, while m_next keeps counting, so used() reports every call, repeats included.
    const float v = m_values[std::min(m_next, m_values.size() - 1)];
    ++m_next;
    return v;
}

RandomSource& random() { return g_random ? *g_random : systemRandom(); }
void setRandom(RandomSource* source) { g_random = source; }

QString applicationFolder()
{
    if (!g_applicationFolder.isEmpty())
        return g_applicationFolder;
    // The application's own path is only asked for once an application object exists; before that,
    // the working folder stands in.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void setApplicationFolder(const QString& folder) { g_applicationFolder = folder; }

QString inApplicationFolder(const QString& relative)
{
    return applicationFolder() + QLatin1Char('/') + relative;
}

QString executablePath()
{
    if (!g_executablePath.isEmpty())
        return g_executablePath;
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    // Without an application object there is a bare name, so executableBaseName() still yields
    // "kestrune" for the settings store.
    return QStringLiteral("kestrune");
}

QString executableBaseName() { return QFileInfo(executablePath()).completeBaseName(); }

void setExecutablePath(const QString& path) { g_executablePath = path; }

QString userDataHome()
{
    if (!g_userDataHome.isEmpty())
        return g_userDataHome;
    return xdgBaseFolder("XDG_DATA_HOME", QStringLiteral("/.local/share")) + QStringLiteral("/kestrune");
}

void setUserDataHome(const QString& folder) { g_userDataHome = folder; }

QString userDataFolder()
{
    return isInstalledCopy() ? userDataHome() : applicationFolder();
}

QString inUserDataFolder(const QString& relative)
{
    return userDataFolder() + QLatin1Char('/') + relative;
}

std::unique_ptr<QSettings> openSettings()
{
    // A test's file is opened as given. Otherwise the per-user INI location is used, with the
    // executable's base name as both organization and application name.
    if (!g_settingsFile.isEmpty())
        return std::make_unique<QSettings>(g_settingsFile, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       executableBaseName(), executableBaseName());
}

void setSettingsFile(const QString& iniPath) { g_settingsFile = iniPath; }

SettingsStore::SettingsStore(QString section) : m_settings(openSettings()), m_section(std::move(section)) {}
SettingsStore::~SettingsStore() = default;

QString SettingsStore::value(const QString& key, const QString& defaultValue) const
{
    // Each key is prefixed with the section. For example, the section "Settings" with the key
    // "UpdateReminderDate" reads "Settings/UpdateReminderDate".
    return m_settings->value(m_section + QLatin1Char('/') + key, defaultValue).toString();
}

void SettingsStore::setValue(const QString& key, const QString& value)
{
    m_settings->setValue(m_section + QLatin1Char('/') + key, value);
}

bool SettingsStore::contains(const QString& key) const
{
    return m_settings->contains(m_section + QLatin1Char('/') + key);
}

void SettingsStore::remove(const QString& key) { m_settings->remove(m_section + QLatin1Char('/') + key); }

void SettingsStore::sync() { m_settings->sync(); }

QString autostartFolder()
{
    if (!g_autostartFolder.isEmpty())
        return g_autostartFolder;
    return xdgBaseFolder("XDG_CONFIG_HOME", QStringLiteral("/.config")) + QStringLiteral("/autostart");
}

void setAutostartFolder(const QString& folder) { g_autostartFolder = folder; }

void processPendingEvents()
{
    // A set pump replaces Qt's event processing entirely rather than adding to it.
    if (g_eventPump) {
        g_eventPump();
        return;
    }
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

void setEventPump(std::function<void()> pump) { g_eventPump = std::move(pump); }

void blockingWait(int milliseconds)
{
    if (g_waitHook) {
        g_waitHook(milliseconds);
        return;
    }
    // A zero or negative wait returns at once, though a hook still receives it unchanged.
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void setWaitHook(std::function<void(int)> hook) { g_waitHook = std::move(hook); }

void resetSeams()
{
    g_clock = nullptr;
    g_random = nullptr;
    g_applicationFolder.clear();
    g_executablePath.clear();
    g_settingsFile.clear();
    g_autostartFolder.clear();
    g_userDataHome.clear();
    // The fault hook lives in SaveFile.cpp, so it is cleared through its setter.
    setSaveFaultHook(nullptr);
    g_eventPump = nullptr;
    g_waitHook = nullptr;
}

} // namespace kestrune::platform
