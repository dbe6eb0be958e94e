#include "support/app/value_printers.h"

#include <cstring>

namespace zorbel {

namespace {

bool is_free(const comando_rec& record) {
  comando_rec free_record{};
  std::strcpy(free_record.linea, "*");
  std::strcpy(free_record.text, "*");
  return record == free_record;
}

}  // namespace

void PrintTo(const comando_rec& r, std::ostream* out) {
  *out << "{linea \"" << r.linea << "\", x1 " << r.x1 << ", x2 " << r.x2 << ", y1 " << r.y1
       << ", y2 " << r.y2 << ", pangolo " << r.pangolo << ", fangolo " << r.fangolo << ", raggio "
       << r.raggio << ", curv " << r.curv << ", text \"" << r.text << "\"}";
}

void PrintTo(const Drawing& d, std::ostream* out) {
  *out << "{cont " << d.cont << ", pen (" << d.x << ", " << d.y << "), gridx " << d.gridx
       << ", approx " << d.approx << ", passox " << d.passox << ", passoy " << d.passoy << ", flag "
       << d.flag << ", griglie \"" << d.griglie << "\", bitwork " << d.bitwork;
  int free_records = 0;
  for (int k = 0; k < kRecordCount; ++k) {
    if (is_free(d.comando[k])) {
      ++free_records;
      continue;
    }
    *out << ",\n  comando[" << k << "] ";
    PrintTo(d.comando[k], out);
  }
  *out << ",\n  " << free_records << " free records}";
}

void PrintTo(const Settings& s, std::ostream* out) {
  *out << "{colore " << s.colore << ", fill " << s.fill << ", fast " << s.fast << "}";
}

void PrintTo(const CurrentFile& current, std::ostream* out) {
  *out << "{file \"" << current.file << "\"}";
}

void PrintTo(const voce_dir& row, std::ostream* out) {
  *out << "{nome \"" << row.nome << "\", at (" << row.posizione_x << ", " << row.posizione_y
       << ")}";
}

void PrintTo(const PickerPanel& panel, std::ostream* out) {
  *out << "{rows";
  for (const voce_dir& row : panel.direttorio) {
    if (row.nome[0] != '\0' || row.posizione_x != 0 || row.posizione_y != 0) {
      *out << " ";
      PrintTo(row, out);
    }
  }
  *out << ", names";
  for (const std::string& name : panel.page_names) {
    *out << " \"" << name << "\"";
  }
  *out << "}";
}

}  // namespace zorbel
