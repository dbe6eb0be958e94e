// What a reader says when the system refuses it a drawing or its grid file:
// the file and the system's own reason, whatever the call that failed, in
// zorbel-render and in the editor (whose Load says it beside its message box);
// and the same for the editor's writes that report on standard error: the
// rescue save before a signal ends it, and the printer's file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/script_steps.h"
#include "fault_runs.h"
#include "support/platform/run_zorbel.h"

namespace {

const std::string kRecord = "l\r\n1\r\n2\r\n3\r\n4\r\n0\r\n0\r\n0\r\n0\r\n*\r\n";

struct Program {
  const char* name;
  bool editor;
  const char* prefix;  // what its messages begin with
};

const Program kPrograms[] = {{"zorbel-render", false, "zorbel-render: "},
                             {"the editor", true, "zorbel: "}};

test_support::ZorbelRun read_d(const Program& program, const std::vector<std::string>& shim) {
  test_support::RunOptions options;
  options.files = {{"d.zbl", kRecord}, {"d.grd", "1\r\n0\r\n"}};
  options.env = fault_runs::shim_environment(shim);
  if (!program.editor) {
    options.args = {"d.zbl", "-o", "d.png"};
    return test_support::run_program({ZORBEL_RENDER_BINARY}, options);
  }
  options.args = {"d.zbl"};
  return test_support::run_zorbel(
      ZORBEL_BINARY, script_steps::kStart + "wait 4000\n" + script_steps::kQuit, options);
}

// The number of the first call of `call` on a path that ends in `name`.
long first_call(const std::vector<fault_runs::LoggedCall>& calls, const std::string& call,
                const std::string& name) {
  for (const fault_runs::LoggedCall& logged : calls) {
    if (logged.call == call && logged.path.size() >= name.size() &&
        logged.path.compare(logged.path.size() - name.size(), name.size(), name) == 0) {
      return logged.number;
    }
  }
  return 0;
}

TEST(ReadMessages, TheSystemsReasonIsToldWithTheFile) {
  for (const Program& program : kPrograms) {
    const std::string log = fault_runs::fresh_log();
    read_d(program, {"ZORBEL_FAULT_LOG=" + log});
    const auto calls = fault_runs::read_log(log);
    for (const char* file : {"d.zbl", "d.grd"}) {
      const struct {
        const char* what;
        std::string setting;
      } faults[] = {
          {"its open fails",
           "ZORBEL_FAULT_FAIL_AT=" + std::to_string(first_call(calls, "open", file))},
          {"a read fails", std::string("ZORBEL_FAULT_READ_FAIL=") + file + ":3"},
      };
      for (const auto& fault : faults) {
        SCOPED_TRACE(std::string(program.name) + ": " + file + ": " + fault.what);
        const auto run = read_d(program, {fault.setting});
        EXPECT_NE(run.err.find(std::string(program.prefix) + file + ": Input/output error\n"),
                  std::string::npos)
            << run.err;
      }
    }
  }
}

TEST(WriteMessages, AWriteThatFailsIsToldWithTheSystemsReason) {
  using script_steps::kQuitWithObjects;
  const struct {
    const char* name;
    std::string script;
    const char* working_file;
    std::string told;
  } writes[] = {
      {"the rescue save", script_steps::kStart + script_steps::kOneLine + "signal term\nwait 100\n",
       ".zsave1.zbl.zorbel-new", "; the unsaved drawing is lost: zsave1.zbl cannot be written in "},
      {"the printer's file",
       script_steps::kStart + script_steps::kOneLine + script_steps::project(3) + "wait 300\n" +
           kQuitWithObjects,
       ".lpt1.prn.zorbel-new", "ZORBEL: printer lpt1: cannot write lpt1.prn: "},
  };
  for (const auto& write : writes) {
    SCOPED_TRACE(write.name);
    const std::string log = fault_runs::fresh_log();
    test_support::RunOptions options;
    options.env = fault_runs::shim_environment({"ZORBEL_FAULT_LOG=" + log});
    test_support::run_zorbel(ZORBEL_BINARY, write.script, options);
    const long open = first_call(fault_runs::read_log(log), "open", write.working_file);
    ASSERT_GT(open, 0);
    options.env = fault_runs::shim_environment({"ZORBEL_FAULT_FAIL_AT=" + std::to_string(open)});
    const auto run = test_support::run_zorbel(ZORBEL_BINARY, write.script, options);
    EXPECT_NE(run.err.find(write.told), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(": Input/output error\n"), std::string::npos) << run.err;
  }
}

}  // namespace
