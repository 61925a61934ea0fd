#pragma once

class Sql;

/// Sets up the writing connection, and makes the tables if the database is new.
void prepareDatabase(Sql& sql);

/// The present as the tables hold it: seconds since 1970.
long long storedNow();
