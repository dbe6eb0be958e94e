#include "zorblib/messages.h"

#include "platform/bgi/bgi.h"
#include "platform/dos/speaker.h"
#include "zorblib/backing_store.h"
#include "zorblib/box.h"

namespace zorbel {

namespace {

struct Message {
  const char* first;
  const char* second;  // nullptr: one line only
};

constexpr Message kMessages[] = {
    {"This oparation will be done", "only witouth the grid"},
    {"Error during data insertin", nullptr},
    {"Operation not alowed", nullptr},
    {"Vector database is full", nullptr},
    {"Max 8 Carachters", nullptr},
    {"File not found", nullptr},
    {"Grid level too high", nullptr},
    {"File not found or grid", "is not alowed"},
    {"Not editable vector", nullptr},
    {"Impossible to edit a", "filled image"},
};

constexpr const char* kInfoTitle = "INFO about ZORBEL 407  (ITALIAN VERSION)";

constexpr const char* kInfoLines[23] = {
    "ZORBEL e' un semplice editor grafico pensato come aiuto",
    "per i programmatori. Con esso si disegnano mappe",
    "grafiche: schermate fatte di linee, cerchi, ellissi,",
    "archi, settori, barre, testi, curve e riempimenti,",
    "da riutilizzare poi nei propri programmi scritti in",
    "un linguaggio qualsiasi.",
    "Il modo in cui i disegni vengono salvati e' stato",
    "studiato per essere efficiente e semplice da rileggere",
    "da qualunque linguaggio di programmazione: un ciclo di",
    "due sole istruzioni carica un intero disegno, un",
    "oggetto per volta.",
    "Il programma lavora passo passo insieme all'utente:",
    "ogni comando chiede i suoi valori, mostra il risultato",
    "e aspetta la scelta successiva.",
    "Due modi di salvare i dati, il disegno vettoriale e",
    "l'immagine dello schermo, e le griglie di dimensione",
    "libera ne fanno uno strumento robusto e preciso.",
    "Le operazioni sui pixel completano il lavoro sul",
    "disegno quando serve un'immagine e non un elenco.",
    "Ogni disegno conserva con se' la propria griglia.",
    "Buon lavoro a tutti i programmatori che lo useranno:",
    "un cordiale saluto dall'autore.",
    "                                  Ciao!",
};

}  // namespace

void errore(int16_t y) {
  dos::sound(700);
  dos::delay(500);
  dos::nosound();
  bgi::setfillstyle(bgi::EMPTY_FILL, 15);
  bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  box(100, 200, 400, 300, 3);
  bgi::bar3d(100, 200, 400, 300, 0, 1);
  if (y >= 1 && y <= static_cast<int16_t>(sizeof kMessages / sizeof kMessages[0])) {
    const Message& message = kMessages[y - 1];
    bgi::outtextxy(140, 240, message.first);
    if (message.second != nullptr) {
      bgi::outtextxy(140, 250, message.second);
    }
  }
  dos::delay(3000);
  restore_schermo(ptr);
}

void info() {
  porta(500, 440);
  bgi::setcolor(3);
  bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  bgi::outtextxy(100, 20, kInfoTitle);
  for (int k = 0; k < 23; ++k) {
    bgi::outtextxy(10, 40 + 10 * k, kInfoLines[k]);
  }
}

}  // namespace zorbel
