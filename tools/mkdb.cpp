// Builds the delivered database from the SQL files given on the command line;
// with --incorporar, brings a working database up to date with the built one
// (tables it lacks are added with their delivered rows, the others untouched).
#include "base/GuionSql.h"
#include "base/IncorporarTablas.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    // The flag mode needs exactly four arguments (program, flag, working file, built file); any
    // other count falls through to the build mode below.
    if (args.size() == 4 && args[1] == QLatin1String("--incorporar")) {
        QString error;
        const QStringList nuevas = kov::bd::incorporarTablasNuevas(args[2], args[3], &error);
        // Failure is judged by the error text, not the returned list, so an empty list with no
        // error means nothing was missing: nothing is printed and the exit code is 0.
        if (!error.isEmpty()) {
            err << "kovalis-mkdb: " << args[2] << ": " << error << "\n";
            return 1;
        }
        if (!nuevas.isEmpty())
            QTextStream(stdout) << args[2] << ": tablas añadidas: " << nuevas.join(QStringLiteral(", ")) << "\n";
        return 0;
    }
    if (args.size() < 3) {
        err << "usage: kovalis-mkdb OUTPUT.mdb FILE.sql...\n       kovalis-mkdb --incorporar WORKING.mdb BUILT.mdb\n";
        return 2;
    }
    // An existing file is refused so the scripts always run against an empty database.
    if (QFile::exists(args[1])) {
        err << "kovalis-mkdb: " << args[1] << " already exists\n";
        return 1;
    }
    int rc = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("mkdb"));
        db.setDatabaseName(args[1]);
        if (!db.open()) {
            err << "kovalis-mkdb: cannot create " << args[1] << "\n";
            return 1;
        }
        // With the DELETE journal mode, the rollback journal is removed after each transaction,
        // leaving only the database file.
        QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
        // Scripts run in command-line order, and the first failure stops the rest.
        for (int i = 2; i < args.size() && rc == 0; ++i) {
            QFile f(args[i]);
            if (!f.open(QIODevice::ReadOnly)) {
                err << "kovalis-mkdb: cannot read " << args[i] << "\n";
                rc = 1;
                break;
            }
            QString error;
            if (!kov::plataforma::ejecutarGuion(db, QString::fromUtf8(f.readAll()), &error)) {
                err << "kovalis-mkdb: " << args[i] << ": " << error << "\n";
                rc = 1;
            }
        }
        QSqlQuery(db).exec(QStringLiteral("VACUUM"));
        db.close();
    }
    // The connection is removed only after the scope above has destroyed its handle.
    QSqlDatabase::removeDatabase(QStringLiteral("mkdb"));
    // A failed build deletes its partial output, so the existence check does not block a rerun.
    if (rc != 0)
        QFile::remove(args[1]);
    return rc;
}
