#pragma once

#include "services/store/Sql.h"

/// A crash or a bug, as the client tells of it.
struct Report {
    QString username;
    QString email;
    QString subject;
    QString version;
    QString os;
    QString message;
};

/// Keeps the latest reports, shortened.
class Reports {
public:
    static constexpr int MOST = 1000;
    static constexpr qsizetype LONGEST_FIELD = 200;
    static constexpr qsizetype LONGEST_MESSAGE = 32'000;

    explicit Reports(Sql& sql)
        : m_sql(sql)
    {
    }

    void add(const Report& report);

private:
    Sql& m_sql;
};
