/*
 * Opens one SQLite connection, brings its tables up to the current schema and runs statements that
 * are prepared once and then reused. Run and Rows both go through Execute and reset the statement
 * when they are done with it; First and Value are built on Rows. Transactions send their own
 * statements through Run and share the database's depth_, so they must end in the reverse order of
 * their start.
 */
#include "services/store/database.h"

#include <QSqlError>
#include <QSqlRecord>

#include "services/store/schema.h"
#include "services/store/secrets.h"

namespace rummy::services {

Database::Database(const QString& path)
    : name_{QString("services-%1").arg(reinterpret_cast<quintptr>(this))},
      connection_(QSqlDatabase::addDatabase("QSQLITE", name_.text)) {
  // SQLite gives its journals the rights of this file.
  if (!path.isEmpty()) AppendToPrivateFile(path, {});
  connection_.setDatabaseName(path.isEmpty() ? ":memory:" : path);
  // Scripts and operator commands are other processes writing to the same file.
  connection_.setConnectOptions("QSQLITE_BUSY_TIMEOUT=10000");
  if (!connection_.open()) throw StorageError(path + ": " + connection_.lastError().text());
  // This and the next setting come before the transaction, since SQLite changes neither inside
  // one. The synchronous setting is not stored in the file, so every opening has to make it, even
  // when the tables are current.
  Configure("PRAGMA journal_mode = WAL");
  Configure("PRAGMA synchronous = FULL");
  if (Value("PRAGMA user_version").toInt() == kSchemaVersion) return;

  // A new file reads version 0 and, like one at version 4, runs the whole of kSchema. The number
  // is written in the same transaction, so a failure partway leaves the old one and the next
  // opening tries again.
  Transaction transaction(*this);
  for (const char* statement : kSchema) Configure(statement);
  Configure(QString("PRAGMA user_version = %1").arg(kSchemaVersion));
  transaction.Commit();
}

Database::~Database() = default;

int Database::Run(Sql sql, Values values) {
  QSqlQuery& query = Execute(sql, values);
  // Read before finish(), after which the query is inactive and Qt reports -1.
  const int changed = query.numRowsAffected();
  query.finish();
  return changed;
}

std::vector<Database::Row> Database::Rows(Sql sql, Values values) {
  QSqlQuery& query = Execute(sql, values);
  const int columns = query.record().count();
  std::vector<Row> rows;
  while (query.next()) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < columns; ++column) row.append(query.value(column));
  }
  // next() returns false at the end of the rows and on a failure alike, so only the error tells a
  // full result from one cut short. It is taken before finish(), which clears it.
  const QSqlError error = query.lastError();
  query.finish();
  if (error.isValid()) throw StorageError(error.text());
  return rows;
}

std::optional<Database::Row> Database::First(Sql sql, Values values) {
  // Fetches every row and keeps one, so a statement that can match many should limit itself.
  std::vector<Row> rows = Rows(sql, values);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

QVariant Database::Value(Sql sql, Values values) {
  const std::optional<Row> row = First(sql, values);
  return row ? row->front() : QVariant();
}

QSqlQuery& Database::Execute(Sql sql, Values values) {
  // Found by the literal's address, not its characters. That holds because Sql takes only
  // literals, which live as long as the program; equal text at two addresses is at worst prepared
  // twice. The query returned is the shared one, so a caller must finish with it before running
  // the same statement again.
  auto found = prepared_.find(sql.text);
  if (found == prepared_.end()) {
    QSqlQuery fresh(connection_);
    fresh.setForwardOnly(true);
    if (!fresh.prepare(sql.text)) throw StorageError(fresh.lastError().text());
    found = prepared_.emplace(sql.text, std::move(fresh)).first;
  }
  QSqlQuery& query = found->second;
  int position = 0;
  for (const QVariant& value : values) {
    // Qt binds a default-constructed QString as NULL; here it is simply the empty text.
    const bool unset_text = value.typeId() == QMetaType::QString && value.toString().isNull();
    query.bindValue(position++, unset_text ? QVariant(QString("")) : value);
  }
  if (!query.exec()) throw StorageError(query.lastError().text());
  return query;
}

void Database::Configure(const QString& statement) {
  QSqlQuery query(connection_);
  if (!query.exec(statement)) throw StorageError(query.lastError().text());
}

// The first transaction sees depth 0 and begins for real; one made inside it sees 1 and sets a
// savepoint. IMMEDIATE takes the write lock at the start, so the wait for another writer comes
// here and not halfway through. The depth rises last, so that a failed start, which runs no
// destructor, leaves it as it was.
Transaction::Transaction(Database& db) : db_(db), outermost_(db.depth_ == 0) {
  if (outermost_) {
    db_.Run("BEGIN IMMEDIATE");
  } else {
    db_.Run("SAVEPOINT nested");
  }
  ++db_.depth_;
}

Transaction::~Transaction() {
  --db_.depth_;
  if (committed_) return;
  try {
    if (outermost_) {
      db_.Run("ROLLBACK");
    } else {
      // Rolling back to a savepoint undoes its changes but keeps it open, so it is released as
      // well. All savepoints share one name, and SQLite picks the newest.
      db_.Run("ROLLBACK TO nested");
      db_.Run("RELEASE nested");
    }
  } catch (const StorageError&) {
    // After a disk failure SQLite has already rolled the transaction back by itself.
  }
}

// A nested commit only merges into the transaction around it, which can still undo it. If the
// statement throws, committed_ stays false and the destructor rolls back.
void Transaction::Commit() {
  if (outermost_) {
    db_.Run("COMMIT");
  } else {
    db_.Run("RELEASE nested");
  }
  committed_ = true;
}

}  // namespace rummy::services
