// The high score windows at work: the list (Form2), the name prompt (Form3) and the reset
// question (Form4) around P1.dat in the current folder.
#include "score_windows.h"

#include <charconv>

#include "high_score_file.h"
#include "score_form.h"

namespace velmora::window::high_scores {
namespace {

using scores::HighScoreEntry;
using scores::HighScoreFile;
using scores::HighScoreTable;

constexpr const char* kListSound = "sounds\\sound6.wav";
// The game had no messages about its file; a failed write must not pass in silence, though.
constexpr const char* kCannotWrite = "Impossible d'enregistrer le score.";
constexpr const char* kCannotRead = "Impossible de lire le score.";
constexpr const char* kMessageCaption = "Velmora";

std::string Today() {
  char date[80];
  if (!GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, date, sizeof date)) {
    return {};
  }
  return date;
}

class HighScoreWindows final : public ScoreWindows {
 public:
  HighScoreWindows(HWND mainWindow, PlaySoundAsync playSound)
      : mainWindow_(mainWindow), playSound_(std::move(playSound)) {}

  bool Create(HINSTANCE instance) {
    // Owned by the main window: they stay in front of it while the player uses it, and only
    // the main window shows in the taskbar.
    list_ = ScoreForm::Create(instance, mainWindow_, ListFormLayout(),
                              [this](int id) { OnListButton(id); });
    prompt_ = ScoreForm::Create(instance, mainWindow_, NamePromptLayout(),
                                [this](int id) { OnPromptButton(id); });
    question_ = ScoreForm::Create(instance, mainWindow_, ResetQuestionLayout(),
                                  [this](int id) { OnQuestionButton(id); });
    return list_ && prompt_ && question_;
  }

  std::int16_t ReadTenthPlaceScore() override {
    const std::optional<HighScoreTable> table = file_.ReadTable();
    return table ? (*table)[scores::kShownPlaces - 1].entryScore : 0;
  }

  void ShowList() override {
    playSound_(kListSound);
    const std::optional<HighScoreTable> table = file_.ReadTable();
    if (!table) return Complain(mainWindow_, kCannotRead);
    ShowTable(*table);
  }

  void AskReset() override { question_->Show(resetAnswer_); }

  void OfferEntry(const std::string& scoreText) override {
    // The entry takes the score this game ended with, even if the player starts another game
    // before confirming the name (the score label then shows a score nobody made).
    offeredScore_ = 0;
    std::from_chars(scoreText.data(), scoreText.data() + scoreText.size(), offeredScore_);
    list_->SetText(RowCellId(kListRows - 1, ListColumn::Score), scoreText);
    prompt_->Show(kNameBox);
  }

 private:
  void OnListButton(int id) {
    if (id == kListContinue) list_->Hide();
  }

  void OnPromptButton(int id) {
    if (id != kPromptContinue) return;
    const HighScoreEntry entry = scores::MakeEntry(offeredScore_, prompt_->Text(kNameBox), Today());
    const std::optional<HighScoreTable> table = file_.AddEntry(entry);
    // On failure the prompt stays open with the name, so the player can try again.
    if (!table) return Complain(prompt_->hwnd(), kCannotWrite);
    prompt_->SetText(kNameBox, "");
    prompt_->Hide();
    ShowTable(*table);
  }

  void OnQuestionButton(int id) {
    if (id != kYesButton && id != kNoButton) return;
    resetAnswer_ = id;
    question_->Hide();
    if (id == kNoButton) return;
    const std::optional<HighScoreTable> table = file_.Reset();
    if (!table) return Complain(mainWindow_, kCannotWrite);
    ShowTable(*table);
  }

  void ShowTable(const HighScoreTable& table) {
    for (int row = 0; row < kListRows; ++row) {
      const HighScoreEntry& entry = table[static_cast<std::size_t>(row)];
      list_->SetText(RowCellId(row, ListColumn::Score), std::to_string(entry.entryScore));
      list_->SetText(RowCellId(row, ListColumn::Name), entry.entryName);
      list_->SetText(RowCellId(row, ListColumn::Date), entry.entryDate);
    }
    list_->Show(kListContinue);
  }

  static void Complain(HWND owner, const char* text) {
    MessageBoxA(owner, text, kMessageCaption, MB_OK | MB_ICONEXCLAMATION);
  }

  HWND mainWindow_;
  PlaySoundAsync playSound_;
  HighScoreFile file_;
  std::unique_ptr<ScoreForm> list_, prompt_, question_;
  std::int16_t offeredScore_ = 0;
  int resetAnswer_ = kYesButton;  // "&oui" has the focus the first time; later the last answer
};

}  // namespace
}  // namespace velmora::window::high_scores

namespace velmora::window {

std::unique_ptr<ScoreWindows> ScoreWindows::Load(HINSTANCE instance, HWND mainWindow,
                                                 PlaySoundAsync playSound) {
  auto windows = std::make_unique<high_scores::HighScoreWindows>(mainWindow, std::move(playSound));
  if (!windows->Create(instance)) return nullptr;
  return windows;
}

}  // namespace velmora::window
