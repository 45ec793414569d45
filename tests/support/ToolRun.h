#pragma once

// Runs one of the program's command-line tools from the build folder and
// keeps what it printed and how it ended.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace kestrune::testing {

struct ToolRun {
    int exitCode = -1; // -1 when the tool crashed or did not end in time
    QString out;
    QString err;
};

// `tool` is the executable's name in the build's bin folder; `environment`
// adds or replaces variables of the test's own environment.
inline ToolRun runTool(const QString& tool, const QStringList& arguments,
                       const QProcessEnvironment& environment = QProcessEnvironment())
{
    QProcess process;
    if (!environment.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(environment);
        process.setProcessEnvironment(env);
    }
    process.start(QStringLiteral(KESTRUNE_BIN_DIR "/") + tool, arguments);
    ToolRun run;
    if (!process.waitForFinished(30000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace kestrune::testing
