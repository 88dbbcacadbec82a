// The command line of the messenger simulator.
#include <charconv>

#include "sim/win32/messenger_sim.h"

namespace messenger_sim {
namespace {

// Long enough for any test or demo; keeps every sum of times in an int.
constexpr long long kMaxMs = 24LL * 60 * 60 * 1000;

// Accepts only when the whole text is a decimal count from 0 to max; `value` is written only on
// success. "12ms" stops at 'm' and fails the end check, and "-5" parses but fails the sign check.
// Every max used fits in an int, so the cast cannot overflow.
bool ParseCount(std::string_view text, long long max, int& value) {
  long long parsed = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (ec != std::errc() || end != text.data() + text.size() || parsed < 0 || parsed > max) return false;
  value = static_cast<int>(parsed);
  return true;
}

// Seconds with up to three decimals ("2", "0.25"), as milliseconds.
bool ParseSeconds(std::string_view text, int& ms) {
  // Splits at the first dot. "0.25" gives whole "0" and fraction "25", so 0 s and 250 ms, which is
  // 250. ".5" gives 500 and "2." gives 2000. A second dot stays in the fraction, so ParseCount
  // rejects it.
  const std::size_t dot = text.find('.');
  const std::string_view whole = text.substr(0, dot);
  const std::string_view fraction = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
  if (whole.empty() && fraction.empty()) return false;
  // More than three decimals are refused, not rounded: "0.2500" fails.
  if (fraction.size() > 3) return false;
  int seconds = 0, thousandths = 0;
  // Capping the whole seconds at 86400 keeps seconds * 1000 inside an int. The fraction can still
  // push the sum past kMaxMs ("86400.5"), which the final check catches after `ms` has already
  // been written.
  if (!whole.empty() && !ParseCount(whole, kMaxMs / 1000, seconds)) return false;
  if (!fraction.empty()) {
    if (!ParseCount(fraction, 999, thousandths)) return false;
    // Pads the fraction to thousandths: "5" becomes 500 and "05" becomes 50.
    for (std::size_t digits = fraction.size(); digits < 3; ++digits) thousandths *= 10;
  }
  ms = seconds * 1000 + thousandths;
  return ms <= kMaxMs;
}

// Stores the message and returns false, so a caller can fail with one `return Fail(...)`.
bool Fail(std::string& error, std::string message) {
  error = std::move(message);
  return false;
}

// Reads the arguments left to right, and a later repeat of an option overwrites an earlier one. It
// stops at the first error, leaving `options` partly filled. Each option that takes a value can be
// written as "--name value" or "--name=value".
bool Parse(const std::vector<std::string>& args, MessengerSimOptions& options, std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> inlineValue;
    // Only an argument that starts with "--" is split, and only at its first '=':
    // "--screen-name=A=B" gives the value "A=B". "-h=x" stays whole and counts as unknown.
    if (const std::size_t equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
      inlineValue = name.substr(equals + 1);
      name.resize(equals);
    }
    // An inline value wins. Otherwise the next argument is consumed, and advancing i makes the
    // loop skip it. That argument is taken even when it looks like an option: "--log --help" logs
    // to a file named "--help".
    const auto takeValue = [&](std::string& value) {
      if (inlineValue) {
        value = *inlineValue;
        return true;
      }
      if (i + 1 >= args.size()) return false;
      value = args[++i];
      return true;
    };
    // Flags refuse an inline value ("--help=1" fails). A repeated flag just stays true.
    const auto flag = [&](bool& target) {
      if (inlineValue) return Fail(error, name + " takes no value");
      target = true;
      return true;
    };

    std::string value;
    // Help does not end parsing, so a bad option after it still fails the parse.
    if (name == "--help" || name == "-h" || name == "/?") {
      if (!flag(options.help)) return false;
    } else if (name == "--never-answer") {
      if (!flag(options.neverAnswer)) return false;
    } else if (name == "--status-box") {
      if (!flag(options.statusBox)) return false;
    } else if (name == "--in-background") {
      if (!flag(options.inBackground)) return false;
    } else if (name == "--hang-at-answer") {
      if (!flag(options.hangAtAnswer)) return false;
    } else if (name == "--fine-log-times") {
      if (!flag(options.fineLogTimes)) return false;
    } else if (name == "--answer-every-press") {
      if (!flag(options.answerEveryPress)) return false;
    } else if (name == "--conversation-window") {
      if (!flag(options.conversationWindow)) return false;
    } else if (name == "--screen-name" || name == "--answer-delay" || name == "--refuse-every" ||
               name == "--hang-after" || name == "--sign-on-after" || name == "--log" || name == "--hang-for" ||
               name == "--drop-buddy-list-after" || name == "--buddy-list-back-after" ||
               name == "--status-box-every") {
      // "--name=" gives an empty inline value, which is not a missing one. The checks below reject
      // it: empty names, and "" for the numbers, since from_chars fails on it.
      if (!takeValue(value)) return Fail(error, name + " needs a value");
      if (name == "--screen-name") {
        if (value.empty()) return Fail(error, "--screen-name needs a name");
        options.screenName = value;
      } else if (name == "--log") {
        if (value.empty()) return Fail(error, "--log needs a file name");
        options.logFile = value;
      } else if (name == "--answer-delay") {
        if (!ParseCount(value, kMaxMs, options.answerDelayMs))
          return Fail(error, "--answer-delay wants milliseconds, not \"" + value + "\"");
      } else if (name == "--refuse-every") {
        // Counts are capped at a million and milliseconds at kMaxMs.
        if (!ParseCount(value, 1'000'000, options.refuseEvery))
          return Fail(error, "--refuse-every wants a count, not \"" + value + "\"");
      } else if (name == "--hang-after") {
        int count = 0;
        if (!ParseCount(value, 1'000'000, count))
          return Fail(error, "--hang-after wants a count, not \"" + value + "\"");
        // Stored even when 0, since a set value of 0 means something (hang at once after sign-on),
        // unlike leaving it unset.
        options.hangAfter = count;
      } else if (name == "--hang-for") {
        if (!ParseCount(value, kMaxMs, options.hangForMs))
          return Fail(error, "--hang-for wants milliseconds, not \"" + value + "\"");
      } else if (name == "--drop-buddy-list-after") {
        int count = 0;
        if (!ParseCount(value, 1'000'000, count))
          return Fail(error, "--drop-buddy-list-after wants a count, not \"" + value + "\"");
        options.dropBuddyListAfter = count;
      } else if (name == "--status-box-every") {
        if (!ParseCount(value, kMaxMs, options.statusBoxEveryMs))
          return Fail(error, "--status-box-every wants milliseconds, not \"" + value + "\"");
      } else if (name == "--buddy-list-back-after") {
        if (!ParseCount(value, kMaxMs, options.buddyListBackAfterMs))
          return Fail(error, "--buddy-list-back-after wants milliseconds, not \"" + value + "\"");
      } else {
        // Only --sign-on-after is left. It alone is given in seconds: "1.5" becomes 1500 ms.
        if (!ParseSeconds(value, options.signOnAfterMs))
          return Fail(error, "--sign-on-after wants seconds, not \"" + value + "\"");
      }
    } else {
      // The message quotes the whole argument, including any "=value".
      return Fail(error, "unknown option \"" + args[i] + "\"");
    }
  }
  return true;
}

}  // namespace

std::string MessengerSimUsage() {
  return "messenger-sim: a stand-in for the messenger's buddy list, Format Screen Name dialog\n"
         "and conversation window.\n"
         "Options:\n"
         "  --screen-name NAME       display form at sign-on (default \"Ab Cd\")\n"
         "  --answer-delay MS        wait this long before answering a submitted frame\n"
         "  --answer-every-press     answer every press, in order, each --answer-delay after its own\n"
         "                           press (default: a press while an answer is due is lost)\n"
         "  --refuse-every N         refuse every N-th submitted frame even when valid\n"
         "  --never-answer           never answer a submitted frame\n"
         "  --hang-after N           stop handling messages after N answered frames (0: at sign-on)\n"
         "  --hang-for MS            with --hang-after: handle messages again after MS (default: never)\n"
         "  --hang-at-answer         with --hang-after: hang as the N-th answer's box opens, before it shows\n"
         "  --drop-buddy-list-after N  close the buddy list after N answered frames\n"
         "  --buddy-list-back-after MS open it again this long after (default 1000)\n"
         "  --sign-on-after SECONDS  show the buddy list only after this long (e.g. 2 or 0.5)\n"
         "  --status-box             show a Status box at sign-on\n"
         "  --status-box-every MS    show a new Status box every MS once signed on\n"
         "  --conversation-window    open a conversation window at sign-on; what is typed\n"
         "                           into it goes to the log\n"
         "  --in-background          show its windows without taking the keyboard,\n"
         "                           as a program in the background must on Windows\n"
         "  --log FILE               write one line per event to FILE\n"
         "  --fine-log-times         log times in milliseconds with three decimals\n";
}

// Works as a small state machine. `quoted` flips on each unescaped quote, and blanks split only
// outside quotes. `inArgument` lets a bare "" become an empty argument: `a "b c" ""` gives three
// arguments, "a", "b c" and "".
std::vector<std::string> SplitCommandLine(std::string_view commandLine) {
  std::vector<std::string> args;
  std::string current;
  bool inArgument = false, quoted = false;
  for (std::size_t i = 0; i < commandLine.size(); ++i) {
    const char c = commandLine[i];
    // A run of backslashes is handled as a whole, because its meaning depends on whether a quote
    // follows it.
    if (c == '\\') {
      std::size_t slashes = 0;
      while (i < commandLine.size() && commandLine[i] == '\\') ++slashes, ++i;
      if (i < commandLine.size() && commandLine[i] == '"') {
        // 2n backslashes and a quote: n backslashes, then the quote acts;
        // 2n+1: n backslashes and a literal quote.
        current.append(slashes / 2, '\\');
        if (slashes % 2 == 1) {
          current += '"';
        } else {
          quoted = !quoted;
        }
      } else {
        // Backslashes with no quote after them stay literal: `C:\dir\` keeps both.
        current.append(slashes, '\\');
        // i already points past the run, and the loop's ++i would skip that character. Stepping
        // back makes the next pass read it: in `a\\b` the 'b' is still copied.
        --i;
      }
      // A backslash-only word still counts as an argument.
      inArgument = true;
    } else if (c == '"') {
      // A quote inside a word joins the parts: `ab"c d"e` gives `abc de`.
      quoted = !quoted;
      inArgument = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      // A second blank in a row adds nothing, because `inArgument` is already false.
      if (inArgument) args.push_back(std::move(current));
      current.clear();
      inArgument = false;
    } else {
      current += c;
      inArgument = true;
    }
  }
  // The last argument has no blank after it. An unclosed quote simply runs to the end.
  if (inArgument) args.push_back(std::move(current));
  return args;
}

bool ParseMessengerSimOptions(int argc, const char* const argv[], MessengerSimOptions& options,
                              std::string& error) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return Parse(args, options, error);
}

bool ParseMessengerSimOptions(std::string_view arguments, MessengerSimOptions& options, std::string& error) {
  // The one-string form goes through the same split, so `--screen-name "Ab Cd"` yields one value
  // containing a space.
  return Parse(SplitCommandLine(arguments), options, error);
}

}  // namespace messenger_sim
