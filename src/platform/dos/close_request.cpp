#include "platform/dos/close_request.h"

#include <utility>

#include "platform/dos/host_port.h"

namespace dos {

namespace {

std::function<bool()>& at_stake_test() {
  static std::function<bool()> test;
  return test;
}

}  // namespace

bool close_requested() {
  return host::close_requested();
}
void clear_close_request() {
  host::clear_close_request();
}

void set_work_at_stake_test(std::function<bool()> test) {
  at_stake_test() = std::move(test);
}

bool work_at_stake() {
  const auto& test = at_stake_test();
  return test && test();
}

}  // namespace dos
