// The services' SQLite database: statements with bound values only, and nested transactions.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace rummy::services {

// The disk or the database failed. The request in progress is rolled back and may be sent again.
struct StorageError : std::runtime_error {
  explicit StorageError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

// The text of a statement. Only a literal converts, so outside input can never become SQL.
struct Sql {
  consteval Sql(const char* literal) : text(literal) {}
  const char* text;
};

class Database {
 public:
  using Row = QVariantList;
  using Values = std::initializer_list<QVariant>;

  // Opens the file, creating it and its tables when missing. An empty path lives in memory.
  explicit Database(const QString& path);
  ~Database();
  Q_DISABLE_COPY_MOVE(Database)

  // Returns the number of rows changed.
  int Run(Sql sql, Values values = {});
  std::vector<Row> Rows(Sql sql, Values values = {});
  std::optional<Row> First(Sql sql, Values values = {});
  // The first column of the first row; invalid when there is no row.
  QVariant Value(Sql sql, Values values = {});
  bool Exists(Sql sql, Values values = {}) { return First(sql, values).has_value(); }

 private:
  friend class Transaction;

  QSqlQuery& Execute(Sql sql, Values values);
  void Configure(const QString& statement);

  // Outlives the handle and the statements, which Qt wants gone before a connection is removed.
  struct ConnectionName {
    ~ConnectionName() { QSqlDatabase::removeDatabase(text); }
    QString text;
  } name_;
  QSqlDatabase connection_;
  std::unordered_map<const char*, QSqlQuery> prepared_;
  int depth_ = 0;
};

// Everything done during its life is undone unless it is committed. Transactions nest.
class Transaction {
 public:
  explicit Transaction(Database& db);
  ~Transaction();
  Q_DISABLE_COPY_MOVE(Transaction)

  void Commit();

 private:
  Database& db_;
  const bool outermost_;
  bool committed_ = false;
};

}  // namespace rummy::services
