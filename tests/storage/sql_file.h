// A database file as another program sees it, through a connection of its own.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "platform/file.h"
#include "tests/support/wide.h"

class SqlFile {
 public:
  explicit SqlFile(TextArg path) {
    EXPECT_EQ(sqlite3_open16(platform::SystemPath(path).c_str(), &connection_), SQLITE_OK);
  }
  ~SqlFile() { sqlite3_close(connection_); }
  SqlFile(const SqlFile&) = delete;
  SqlFile& operator=(const SqlFile&) = delete;

  // Runs statements. The cells of the result are joined by "," and its rows by ";".
  std::string operator()(const std::string& sql) const {
    std::string rows;
    const auto addRow = [](void* user, int count, char** cells, char**) {
      std::string& text = *static_cast<std::string*>(user);
      for (int i = 0; i < count; ++i) {
        if (!text.empty()) text += i == 0 ? ';' : ',';
        text += cells[i] != nullptr ? cells[i] : "NULL";
      }
      return 0;
    };
    EXPECT_EQ(sqlite3_exec(connection_, sql.c_str(), addRow, &rows, nullptr), SQLITE_OK)
        << sql << ": " << sqlite3_errmsg(connection_);
    return rows;
  }

 private:
  sqlite3* connection_ = nullptr;
};
