/*
 * Holds the SQL that builds the tables, one list of steps for each kind of database. PostgresStore
 * skips as many steps of its list as the stored version says and runs the rest in order, so a
 * step's place is its identity. Both lists give the same columns and ranking index in their
 * database's own types.
 */
#include "server/Migrations.h"

namespace crypta::server {

const std::vector<std::string>& SqliteMigrations()
{
    // Neighbouring literals join into one string: a comma ends a step, a semicolon only a
    // statement within it.
    static const std::vector<std::string> steps = {
        // 1: players and their ranking order; events of the analytics ingest.
        "CREATE TABLE players(device TEXT PRIMARY KEY NOT NULL, name TEXT NOT NULL, money REAL NOT NULL, "
        "country TEXT NOT NULL, reached_seq INTEGER NOT NULL, updated_at INTEGER NOT NULL) WITHOUT ROWID;"
        "CREATE INDEX players_rank ON players(money DESC, reached_seq ASC);"
        "CREATE TABLE events(id INTEGER PRIMARY KEY, device TEXT NOT NULL, name TEXT NOT NULL, "
        "event_time INTEGER NOT NULL, received_time INTEGER NOT NULL, params TEXT NOT NULL);"
        "CREATE INDEX events_received ON events(received_time);",
    };
    return steps;
}

const std::vector<std::string>& PostgresMigrations()
{
    // The sequence belongs to the first step because the upsert and rename statements of
    // PostgresStore draw from it.
    static const std::vector<std::string> steps = {
        "CREATE SEQUENCE reach_seq;"
        "CREATE TABLE players(device TEXT PRIMARY KEY, name TEXT NOT NULL, money DOUBLE PRECISION NOT NULL, "
        "country TEXT NOT NULL, reached_seq BIGINT NOT NULL, updated_at BIGINT NOT NULL);"
        "CREATE INDEX players_rank ON players(money DESC, reached_seq ASC);"
        "CREATE TABLE events(id BIGSERIAL PRIMARY KEY, device TEXT NOT NULL, name TEXT NOT NULL, "
        "event_time BIGINT NOT NULL, received_time BIGINT NOT NULL, params JSONB NOT NULL);"
        "CREATE INDEX events_received ON events(received_time);",
    };
    return steps;
}

} // namespace crypta::server
