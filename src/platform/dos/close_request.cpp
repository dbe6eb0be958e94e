#include "platform/dos/close_request.h"

#include "platform/dos/host_port.h"

namespace dos {

bool close_requested() {
  return host::close_requested();
}
void clear_close_request() {
  host::clear_close_request();
}

}  // namespace dos
