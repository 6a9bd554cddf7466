// Whole runs of the installer under Wine, with Wine's own rundll32.exe, advpack and setupapi
// doing the installing. Each scenario builds its package from the stub, starts it, plays the
// user's part through the driver and checks what the run left behind.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "installer_driver.h"
#include "scenario_support.h"

namespace zendrix::testing {
namespace {

// The texts the installer must show, as the Windows-1252 bytes the programs use.
const std::string kCrLf = "\r\n";
const std::string kInstallDone = kCrLf + kCrLf + kCrLf + kCrLf +
                                 "Installation compl\xE9t\xE9" "e avec succ\xE8s!";
const std::string kLicenceCaption = "Informations sur la licence...";
const std::string kLicenceInstruction =
    "Pour continuer l'installation, vous devez accepter les termes de cette licence.";
const std::string kPasswordCaption = "Veuillez saisir le mot de passe pour continuer...";
const std::string kMessage = "Bienvenue dans l'installation de Velmora, le jeu \xE0 cinq.";

constexpr int kStatusText = 3002;

std::string PlantedMarker() {
  char temp[MAX_PATH] = "";
  GetTempPathA(sizeof temp, temp);
  return std::string(temp) + "zendrix-planted-ran.txt";
}

// Puts the stand-in rundll32.exe into folder; the marker of an earlier run goes.
void PlantRundll32(const std::string& folder) {
  DeleteFileA(PlantedMarker().c_str());
  CreateDirectoryA(folder.c_str(), nullptr);
  ASSERT_TRUE(CopyFileA(ZENDRIX_PLANTED_RUNDLL32, (folder + "\\rundll32.exe").c_str(), FALSE)) << folder;
}

TestPackage UserDrivenPackage(const std::string& name) {
  TestPackage package = InstallingPackage(name, InfEntryPoint::kAdvanced);
  package.header.waitForUser = 1;
  package.message = kMessage;
  return package;
}

void ExpectInstalled(const std::string& name, bool secondStep) {
  EXPECT_EQ(InstalledPayload(name), kPayloadText);
  EXPECT_EQ(RegistryValue(name, "FirstStep"), "done");
  EXPECT_EQ(RegistryValue(name, "SecondStep"), secondStep ? "done" : "");
}

void ExpectNothingInstalled(const std::string& name) {
  EXPECT_EQ(InstalledPayload(name), "");
  EXPECT_EQ(RegistryValue(name, "FirstStep"), "");
}

void ExpectEnded(InstallerRun& run) {
  ASSERT_TRUE(run.WaitForExit()) << run.Describe();
  EXPECT_EQ(run.ExitCode(), 0u);
}

struct UnattendedCase {
  const char* name;
  InfEntryPoint entryPoint;
};

class UnattendedRun : public ::testing::TestWithParam<UnattendedCase> {};

// No message and no waiting: the run installs and cleans up without any input. A rundll32.exe
// beside the package must not be the one that runs.
TEST_P(UnattendedRun, InstallsThenRemovesEveryTrace) {
  const UnattendedCase& scenario = GetParam();
  const std::string program =
      WritePackage(scenario.name, InstallingPackage(scenario.name, scenario.entryPoint));
  PlantRundll32(ScenarioFolder(scenario.name));

  InstallerRun run(program);
  ExpectEnded(run);
  ExpectInstalled(scenario.name, scenario.entryPoint == InfEntryPoint::kAdvanced);
  EXPECT_FALSE(Exists(WorkFolder() + "\\SETUP.INF"));
  EXPECT_FALSE(Exists(WorkFolder() + "\\payload.txt"));
  EXPECT_FALSE(Exists(WorkFolder())) << "the work folder stayed";
  EXPECT_FALSE(Exists(PlantedMarker())) << "the planted rundll32.exe ran";
}

INSTANTIATE_TEST_SUITE_P(EntryPoints, UnattendedRun,
                         ::testing::Values(UnattendedCase{"Advanced", InfEntryPoint::kAdvanced},
                                           UnattendedCase{"Classic", InfEntryPoint::kClassic}),
                         [](const auto& naming) { return std::string(naming.param.name); });

// Install shows the licence; Enter declines it and leaves the dialog waiting; accepting installs;
// Info shows the notice with the note; OK deletes the extracted files. A rundll32.exe waiting in
// the work folder never runs.
TEST(UserDrivenRun, LicenceDeclinedThenAcceptedThenInfoAndOk) {
  const std::string name = "Licence";
  TestPackage package = UserDrivenPackage(name);
  package.licence = "Licence de Velmora\r\nUne ligne assez longue pour d\xE9passer la largeur "
                    "du champ sans jamais \xEAtre coup\xE9" "e par le contr\xF4le.\r\nFin.";
  package.note = "Merci d'avoir lu la licence.";
  const std::string program = WritePackage(name, package);
  PlantRundll32(WorkFolder());

  InstallerRun run(program);
  const HWND main = run.WaitForWindow(package.title);
  ASSERT_NE(main, nullptr) << run.Describe();
  EXPECT_EQ(ControlText(main, IDOK), "&Installer");
  EXPECT_EQ(ControlText(main, IDCANCEL), "&Quitter");
  EXPECT_EQ(ControlText(main, kStatusText), kMessage);

  ASSERT_TRUE(PressButton(main, IDOK));
  HWND licence = run.WaitForWindow(kLicenceCaption);
  ASSERT_NE(licence, nullptr) << run.Describe();
  EXPECT_EQ(ControlText(licence, 2002), package.licence);
  EXPECT_EQ(ControlText(licence, 2004), kLicenceInstruction);
  EXPECT_EQ(ControlText(licence, IDOK), "J'accepte");
  EXPECT_EQ(ControlText(licence, IDCANCEL), "&Annule");
  PressEnter(licence);  // the decline button is the default
  ASSERT_TRUE(WaitUntilGone(licence)) << run.Describe();
  EXPECT_EQ(ControlText(main, kStatusText), kMessage);
  EXPECT_EQ(ControlText(main, IDOK), "&Installer");
  EXPECT_FALSE(Exists(WorkFolder() + "\\SETUP.INF"));

  ASSERT_TRUE(PressButton(main, IDOK));
  licence = run.WaitForWindow(kLicenceCaption);
  ASSERT_NE(licence, nullptr) << run.Describe();
  ASSERT_TRUE(PressButton(licence, IDOK));
  ASSERT_TRUE(WaitForControlText(main, kStatusText, kInstallDone)) << run.Describe();
  EXPECT_EQ(ControlText(main, IDOK), "&Info");
  EXPECT_EQ(ControlText(main, IDCANCEL), "&OK");
  ExpectInstalled(name, true);
  EXPECT_TRUE(Exists(WorkFolder() + "\\payload.txt"));

  ASSERT_TRUE(PressButton(main, IDOK));
  const HWND info = run.WaitForWindow("License Information");
  ASSERT_NE(info, nullptr) << run.Describe();
  const std::string infoText = MessageBoxText(info);
  // The built-in notice is 62 bytes; the package's note follows it directly.
  EXPECT_EQ(infoText.size(), 62 + package.note.size()) << infoText;
  EXPECT_EQ(infoText.substr(infoText.size() - std::min(infoText.size(), package.note.size())),
            package.note);
  ASSERT_TRUE(PressButton(info, IDOK));
  ASSERT_TRUE(WaitUntilGone(info));

  ASSERT_TRUE(PressButton(main, IDCANCEL));
  ExpectEnded(run);
  EXPECT_FALSE(Exists(WorkFolder() + "\\SETUP.INF"));
  EXPECT_FALSE(Exists(WorkFolder() + "\\payload.txt"));
  EXPECT_TRUE(Exists(WorkFolder() + "\\rundll32.exe")) << "clean-up deleted a file it did not write";
  EXPECT_FALSE(Exists(PlantedMarker())) << "the planted rundll32.exe ran";
}

enum class PasswordAnswer { kRight, kWrongEveryTime, kCancel };

struct PasswordCase {
  const char* name;
  PasswordAnswer answer;
  bool unattended = false;
};

class PasswordRun : public ::testing::TestWithParam<PasswordCase> {};

TEST_P(PasswordRun, PromptsAndInstallsOnlyWithTheRightPassword) {
  const PasswordCase& scenario = GetParam();
  TestPackage package = scenario.unattended
                            ? InstallingPackage(scenario.name, InfEntryPoint::kAdvanced)
                            : UserDrivenPackage(scenario.name);
  package.password = "velmora";
  const std::string program = WritePackage(scenario.name, package);

  InstallerRun run(program);
  // Unattended, the prompt opens while the main dialog is still hidden: it must stand on its
  // own, with a taskbar button, rather than belong to a window nobody can see.
  HWND main = nullptr;
  if (!scenario.unattended) {
    main = run.WaitForWindow(package.title);
    ASSERT_NE(main, nullptr) << run.Describe();
    ASSERT_TRUE(PressButton(main, IDOK));
  }

  // Three prompts for each of the two entries when no answer opens them.
  const int prompts = scenario.answer == PasswordAnswer::kWrongEveryTime ? 6 : 1;
  for (int i = 0; i < prompts; ++i) {
    const HWND prompt = run.WaitForWindow(kPasswordCaption);
    ASSERT_NE(prompt, nullptr) << "prompt " << i << "\n" << run.Describe();
    EXPECT_EQ(ControlText(prompt, 101), "") << "the field must open empty";
    EXPECT_EQ(GetWindow(prompt, GW_OWNER), main);
    EXPECT_EQ(ControlText(prompt, IDOK), "&OK");
    EXPECT_EQ(ControlText(prompt, IDCANCEL), "&Annule");
    if (scenario.answer == PasswordAnswer::kCancel) {
      ASSERT_TRUE(PressButton(prompt, IDCANCEL));
    } else {
      SetControlText(prompt, 101,
                     scenario.answer == PasswordAnswer::kRight ? "velmora" : "velmorA");
      ASSERT_TRUE(PressButton(prompt, IDOK));
    }
    ASSERT_TRUE(WaitUntilGone(prompt)) << run.Describe();
  }

  switch (scenario.answer) {
    case PasswordAnswer::kRight:
      if (!scenario.unattended) {
        ASSERT_TRUE(WaitForControlText(main, kStatusText, kInstallDone)) << run.Describe();
        ASSERT_TRUE(PressButton(main, IDCANCEL));
      }
      ExpectEnded(run);
      ExpectInstalled(scenario.name, true);
      EXPECT_FALSE(Exists(WorkFolder()));
      break;
    case PasswordAnswer::kWrongEveryTime: {
      const HWND error = run.WaitForWindow("Erreur");
      ASSERT_NE(error, nullptr) << run.Describe();
      EXPECT_EQ(MessageBoxText(error), "Erreur d'extraction du fichier(s).");
      ASSERT_TRUE(PressButton(error, IDOK));
      ExpectEnded(run);
      ExpectNothingInstalled(scenario.name);
      break;
    }
    case PasswordAnswer::kCancel:
      ExpectEnded(run);  // no message on the way
      ExpectNothingInstalled(scenario.name);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PasswordRun,
    ::testing::Values(PasswordCase{"PasswordRight", PasswordAnswer::kRight},
                      PasswordCase{"PasswordWrong", PasswordAnswer::kWrongEveryTime},
                      PasswordCase{"PasswordCancelled", PasswordAnswer::kCancel},
                      PasswordCase{"PasswordUnattended", PasswordAnswer::kRight, true}),
    [](const auto& naming) { return std::string(naming.param.name); });

// With HideInfoButton the Install button goes for good when the installation starts; Enter then
// acts as OK.
TEST(UserDrivenRun, HiddenInfoButtonLeavesEnterActingAsOk) {
  const std::string name = "HideInfo";
  TestPackage package = UserDrivenPackage(name);
  package.header.hideInfoButton = 1;
  const std::string program = WritePackage(name, package);

  InstallerRun run(program);
  const HWND main = run.WaitForWindow(package.title);
  ASSERT_NE(main, nullptr) << run.Describe();
  ASSERT_TRUE(PressButton(main, IDOK));
  ASSERT_TRUE(WaitForControlText(main, kStatusText, kInstallDone)) << run.Describe();
  EXPECT_EQ(GetDlgItem(main, IDOK), nullptr);
  EXPECT_EQ(ControlText(main, IDCANCEL), "&OK");
  ExpectInstalled(name, true);

  PressEnter(main);
  ExpectEnded(run);
  EXPECT_FALSE(Exists(WorkFolder()));
}

// A package split over three files whose last volume is missing at first: the disk prompt names
// volume 3; once the file is there, OK joins the package, which installs, and the joined file
// goes with the work folder.
TEST(UserDrivenRun, MissingVolumePromptsForItsDisk) {
  const std::string name = "Volumes";
  TestPackage package = UserDrivenPackage(name);
  package.header.multiVolume = 1;
  const std::string program = WritePackage(name, package);
  // Every volume but the first holds a third of the entries; the first also holds the header
  // and the texts, which start-up reads before it joins.
  const Bytes whole = ReadFileBytes(program);
  const std::size_t texts = StubSize() + kPackageHeaderSize + package.title.size() +
                            package.infName.size() + package.message.size();
  const std::size_t third = (whole.size() - texts) / 3;
  const std::string folder = ScenarioFolder(name);
  WriteFileBytes(program, whole.data(), texts + third);
  WriteFileBytes(folder + "\\SETUP.001", whole.data() + texts + third, third);

  InstallerRun run(program);
  const HWND disk = run.WaitForWindow(package.title);
  ASSERT_NE(disk, nullptr) << run.Describe();
  EXPECT_EQ(MessageBoxText(disk), "Veuillez ins\xE9rer le disque n\xB0 3..");
  WriteFileBytes(folder + "\\SETUP.002", whole.data() + texts + 2 * third,
                 whole.size() - texts - 2 * third);
  ASSERT_TRUE(PressButton(disk, IDOK));
  ASSERT_TRUE(WaitUntilGone(disk));

  const HWND main = run.WaitForWindow(package.title);
  ASSERT_NE(main, nullptr) << run.Describe();
  ASSERT_TRUE(PressButton(main, IDOK));
  ASSERT_TRUE(WaitForControlText(main, kStatusText, kInstallDone)) << run.Describe();
  ExpectInstalled(name, true);
  ASSERT_TRUE(PressButton(main, IDCANCEL));
  ExpectEnded(run);
  EXPECT_FALSE(Exists(WorkFolder() + "\\Zendrix.pkg"));
  EXPECT_FALSE(Exists(WorkFolder()));
}

}  // namespace
}  // namespace zendrix::testing
