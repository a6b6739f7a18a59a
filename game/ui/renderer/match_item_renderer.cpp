/*
 * Lays out the children of a match row once, in `initialize`, and on each commit shows either a
 * match or, for null data and the dummy item, just the create button. `commitMatch` reads the
 * player's own status first, because the standing and the status button both depend on it. The
 * standing uses three fields on one line: two counts of wins around a colon, or a status text in
 * the middle field with the counts hidden.
 */
#include "game/ui/renderer/match_item_renderer.h"

#include <fmt/format.h>

#include <charconv>
#include <ctime>

#include "game/config/config.h"
#include "game/config/language.h"
#include "game/ui/renderer/opponent_row.h"
#include "game/ui/renderer/row_parts.h"

namespace ol {
namespace {

/// The lines of text lie between the picture and the button.
constexpr double TEXT_LEFT = 52;
constexpr double TEXT_WIDTH = 162;
constexpr double NAME_TOP = 4;
constexpr double NAME_HEIGHT = 15;
constexpr double NAME_SIZE = 10;
constexpr double DESCRIPTION_TOP = NAME_TOP + NAME_HEIGHT;
constexpr double DESCRIPTION_HEIGHT = 26;
constexpr double DESCRIPTION_SIZE = 20;
constexpr double COLON_WIDTH = 16;
constexpr double NOTE_TOP = 46.5;
constexpr double NOTE_HEIGHT = 12;
constexpr double NOTE_SIZE = 7;
constexpr double LAST_WINNER_WIDTH = 120;
constexpr double LAST_PLAY_WIDTH = 104;
constexpr double BUTTON_TOP = 5;
constexpr double BUTTON_LABEL_SIZE = 15;
constexpr double MARK_SIZE = 18;
constexpr double MARK_OVERHANG = 3;

constexpr Color LIGHT_GREY = 0x999999;
constexpr Color WINNER_COLOR = 0xFF2200;

/// The server's time for a match that has never been played, which is the beginning of 1990 at UTC+8.
constexpr double NEVER_PLAYED = 631'123'200;
/// The end of the year 9999.
constexpr double LAST_DATE = 253'402'300'799;

// Gives an empty line for a time up to `NEVER_PLAYED` or past `LAST_DATE`. The range is tested as
// a negated whole so that NaN, which fails each comparison, is turned away before the cast to
// `time_t`.
std::string lastPlayLine(double lastplay) {
    if (!(lastplay > NEVER_PLAYED && lastplay <= LAST_DATE)) return {};
    constexpr int BASE_YEAR = 1900;
    const auto time = static_cast<std::time_t>(lastplay);
    std::tm date{};
    ::localtime_r(&time, &date);
    // `tm_mon` counts from 0 and `tm_year` from 1900: 5 March 2024 is held as 5, 2 and 124 and
    // printed as 5/3/2024, in the device's time zone.
    return fmt::format("{}: {}/{}/{}", Language::MATCH_LAST_PLAYDATE, date.tm_mday, date.tm_mon + 1,
                       date.tm_year + BASE_YEAR);
}

/// Of two numbers joined by a comma, one that is missing or unreadable is 0.
std::pair<long long, long long> readPair(std::string_view text) {
    const auto read = [](std::string_view digits) {
        long long number = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), number);
        return number;
    };
    const std::size_t comma = text.find(',');
    // "3,5" gives {3, 5}: `from_chars` stops at the comma, so the first read can take the whole
    // text. "7" gives {7, 0} and ",5" gives {0, 5}, since a failed read leaves `number` at 0.
    return {read(text), comma == std::string_view::npos ? 0 : read(text.substr(comma + 1))};
}

/// Empty where the counts of wins stand in its place.
std::string statusText(std::optional<MatchStatus> status) {
    // An empty optional equals none of these values, so a match without an own status shows the
    // counts.
    if (status == MatchStatus::NEW_START) return Language::MULTI_RESULT_NOT_COMPLETE;
    if (status == MatchStatus::ACCEPT) return Language::NEW_CHALLENGE;
    return status == MatchStatus::WAIT ? Language::WAIT : "";
}

}  // namespace

void MatchItemRenderer::initialize() {
    setUpRow(*this);

    mImage = addOpponentPicture(*this, 0);
    mFacebookImage = add<Image>(commonTexture("facebook-icon"));
    mFacebookImage->setSize(points(MARK_SIZE), points(MARK_SIZE));
    // The mark starts 18 - 3 = 15 points inside the picture's lower right corner, so 3 points of
    // it stick out on both sides.
    const double inset = points(MARK_SIZE - MARK_OVERHANG);
    mFacebookImage->moveTo(mImage->right() - inset, mImage->bottom() - inset);

    mNameText = addLine(NAME_TOP, NAME_HEIGHT, NAME_SIZE, LIGHT_GREY);
    for (auto* text : {&mDescText, &mDescAText, &mDescBText}) {
        *text = addLine(DESCRIPTION_TOP, DESCRIPTION_HEIGHT, DESCRIPTION_SIZE, Palette::TEXT);
    }
    // Each count gets (162 - 16) / 2 = 73 points. They are aligned towards each other, which
    // leaves the 16 points between them to the colon.
    const double countWidth = points(TEXT_WIDTH - COLON_WIDTH) / 2;
    mDescAText->setWidth(countWidth);
    mDescAText->hAlign = HAlign::Right;
    mDescBText->setWidth(countWidth);
    mDescBText->hAlign = HAlign::Left;
    mDescBText->x = mDescText->right() - countWidth;
    mLastWinnerText = addLine(NOTE_TOP, NOTE_HEIGHT, NOTE_SIZE, WINNER_COLOR);
    mLastWinnerText->setWidth(points(LAST_WINNER_WIDTH));
    // Centres the narrower line under the text column by moving it (162 - 120) / 2 = 21 points in.
    mLastWinnerText->x += points(TEXT_WIDTH - LAST_WINNER_WIDTH) / 2;

    mButton = addStatusButton(*this, "item-play", BUTTON_LABEL_SIZE);
    mButton->y = points(BUTTON_TOP);
    mLastPlay = addLine(NOTE_TOP, NOTE_HEIGHT, NOTE_SIZE, LIGHT_GREY);
    mLastPlay->setWidth(points(LAST_PLAY_WIDTH));
    mLastPlay->x = Config::CELL_WIDTH - mLastPlay->width();
    mLastPlay->hAlign = HAlign::Right;

    mCreateButton = add<CustomButton>();
    mCreateButton->centerAt(Config::CELL_WIDTH / 2, Config::CELL_HEIGHT / 2);
}

void MatchItemRenderer::commitData() {
    const bool isMatch = _data && _data != Config::MATCH_DUMMY_ITEM;
    // The loop also reaches the create button, so that one is set after it. `commitMatch` has to
    // come later still, as it hides some of the children shown here.
    for (const DisplayObjectPtr& child : children()) child->visible = isMatch;
    mCreateButton->visible = !isMatch;
    if (isMatch) {
        commitMatch(*_data);
    } else {
        mCreateButton->setText(Language::MAIN_BUTTON_CREATE);
    }
}

std::shared_ptr<TextField> MatchItemRenderer::addLine(double top, double height, double fontSize,
                                                      Color color) {
    auto line = addLabel(*this, points(TEXT_WIDTH), points(height), "", fontSize, color);
    line->moveTo(points(TEXT_LEFT), points(top));
    line->wordWrap = false;
    return line;
}

void MatchItemRenderer::commitMatch(const VO_Match& match) {
    const std::optional<MatchStatus> status = match.ownSide(ownPlayerIdx()).status;
    mImage->setPlayerImage(match.player);
    mFacebookImage->visible = match.player && !match.player->fb_id.empty();
    commitStanding(match, status);
    showMatchStatus(*mButton, status);
    mLastPlay->setText(lastPlayLine(match.lastplay));
}

void MatchItemRenderer::commitStanding(const VO_Match& match, std::optional<MatchStatus> status) {
    const bool waiting = status == MatchStatus::WAIT;
    const std::string opponent = match.player ? match.player->name : "";
    mNameText->setText(waiting ? opponent : opponent + " vs " + Language::MY_NAME);

    auto [opponentWins, ownWins] = readPair(match.wins);
    // The counts in `wins` follow the order of the ids in `players`. With players "7,9", wins
    // "2,5" and 9 as `player_idx`, the first id differs, so the swap gives the opponent 5 and the
    // player 2.
    if (static_cast<double>(readPair(match.players).first) != match.player_idx)
        std::swap(opponentWins, ownWins);
    const std::string description = statusText(status);
    mDescAText->visible = mDescBText->visible = description.empty();
    mDescAText->setText(std::to_string(opponentWins));
    mDescText->setText(description.empty() ? ":" : description);
    mDescBText->setText(std::to_string(ownWins));

    // `ownPlayerIdx` is 0 without a stored player, so the test for a winner above 0 also keeps a
    // match without one from being credited to the player.
    mLastWinnerText->visible = !waiting && match.last_winner > 0 && (opponentWins != 0 || ownWins != 0);
    mLastWinnerText->setText(Language::MATCH_LAST_WINNER + " " +
                             (match.last_winner == ownPlayerIdx() ? Language::MY_NAME : opponent));
}

}  // namespace ol
