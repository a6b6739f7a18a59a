/*
 * Works out the daily bonus and the statistics from a player's `standings` row and the rows of
 * `rounds`. `open` has to store the standing before `visit` can read it. A recorded round carries
 * the start of its week, which is compared with the week the player was last seen in, so `visit`
 * must compute the figures before it moves the standing on to the present week.
 */
#include "tools/server/services/standings.h"

#include <array>

#include "tools/server/services/accounts.h"

namespace server::standings {
namespace {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::weeks;

/// The Rings for each day of a run. After its last day, or a day missed, the run begins again.
constexpr std::array DAILY_BONUS{10, 20, 30, 40, 100};
/// 1970 began on a Thursday.
constexpr days FIRST_MONDAY{4};

struct Standing {
    Id player = 0;
    /// The day of the run, from 1, that was paid last.
    std::size_t bonusDay = 0;
    // The moment of that payment, not the start of its day. A new standing holds 0, so long ago
    // that the first visit pays day 1.
    Seconds::rep bonusDate = 0;
    /// The start of the week of the last visit.
    Seconds::rep seenWeek = 0;

    static void fields(auto& self, auto&& field) {
        field("player", self.player);
        field("bonus_day", self.bonusDay);
        field("bonus_date", self.bonusDate);
        field("seen_week", self.seenWeek);
    }
};

Seconds startOfWeek(Seconds moment) {
    // The shift makes weeks begin on Monday: day 12 since 1970 becomes 8, is cut to 7 and comes
    // back as day 11.
    return floor<weeks>(moment - FIRST_MONDAY) + FIRST_MONDAY;
}

int claimBonus(Standing& standing, Seconds now) {
    // Calendar days count, not spans of 24 hours: visits at 23:59 and 00:01 are one day apart.
    const days sinceLast = floor<days>(now) - floor<days>(Seconds(standing.bonusDate));
    if (sinceLast < days(1)) return 0;

    // Day 2 goes on to 3, and day 5 wraps round, as 5 % 5 + 1 is 1.
    standing.bonusDay = sinceLast == days(1) ? standing.bonusDay % DAILY_BONUS.size() + 1 : 1;
    standing.bonusDate = now.count();
    return DAILY_BONUS[standing.bonusDay - 1];
}

/// The weekly figures are those of the week of the last visit.
std::optional<VO_Stat> statistics(Database& db, const Standing& standing) {
    // Without GROUP BY there is a row even for a player with no rounds; `total` and `ifnull` then
    // give 0 in place of null.
    return db.first<VO_Stat>(
        R"(SELECT count(*) AS matches,
                  total(outcome = 'won') AS win,
                  total(outcome = 'lost') AS lost,
                  ifnull(max(score), 0) AS highscore,
                  total(week = ?2) AS weekly_matches,
                  total(week = ?2 AND outcome = 'won') AS weekly_win,
                  total(week = ?2 AND outcome = 'lost') AS weekly_lost,
                  ifnull(max(score) FILTER (WHERE week = ?2), 0) AS weekly_highscore,
                  ?2 AS weekly_timestamp,
                  ?3 AS daily_bonus,
                  ?4 AS daily_bonus_timestamp
           FROM rounds WHERE player = ?1)",
        {standing.player, standing.seenWeek, standing.bonusDay, standing.bonusDate});
}

}  // namespace

void open(const Call& call, Id player) {
    call.db.save("standings", Standing{.player = player, .seenWeek = startOfWeek(call.now).count()});
}

void recordRound(const Call& call, Id player, std::string_view outcome, double score) {
    const Seconds week = startOfWeek(call.now);
    const Value recorded =
        call.db.scalar("SELECT count(*) FROM rounds WHERE player = ? AND week = ?", {player, week.count()});
    // A round over the quota is dropped without an error, so it is missing from the all-time
    // figures too.
    if (recorded.toNumber() >= call.quotas.roundsAWeek) return;
    call.db.run("INSERT INTO rounds VALUES (?, ?, ?, ?)", {player, week.count(), outcome, score});
}

MatchListReply visit(const Call& call, Id player) {
    auto standing = call.db.first<Standing>("SELECT * FROM standings WHERE player = ?", {player}).value();
    const int bonus = claimBonus(standing, call.now);
    accounts::addCredit(call.db, player, bonus);

    const Seconds week = startOfWeek(call.now);
    MatchListReply news{
        .stat = statistics(call.db, standing),
        .bonus = static_cast<double>(bonus),
        .weekly_tourenment = standing.seenWeek < week.count(),
        .time = static_cast<double>((week + weeks(1) - call.now).count()),
    };
    standing.seenWeek = week.count();
    call.db.save("standings", standing);
    return news;
}

}  // namespace server::standings
