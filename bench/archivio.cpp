// The article archive: search, lists, inventory and export, each timed against
// reading the same file raw in the same round (the export against the raw
// read plus writing its bytes as the program writes a file), here and as the
// first thing a fresh process does (see Misura.h).
//
//   bench_archivio [schede=100000] [giri=10] [operazione]
// (operazione: ricerca, scorsa, criterio, sottoscorta, inventario, griglia or
// esportazione runs that one only)
//
// Every operation is timed as the user waits for it: from the action to the
// screen filled and painted. It also prints the memory a listed line costs.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "articles/ExpMagazzino.h"
#include "articles/Riepilogo.h"
#include "articles/Sottoscorta.h"
#include "articles/TrovaMagazzino.h"
#include "core/Cartella.h"
#include "core/SchedaArticolo.h"
#include "ui/Ricerca.h"

#include "Misura.h"

namespace {

using misura::Dipingi;

using A = core::TSchedaArticolo;

// The angle brackets, the ampersand and the accented letter put text that needs care in every
// card. Contesto calls this again to work out the expected hits, so cards and counts must keep
// sharing this one function.
QString Descrizione(int i) { return QStringLiteral("Articolo di prova numero %1 con descrizione <media> & più").arg(i); }

void CreaArchivio(const QString& path, int n) {
  const char* marche[] = {"Acme", "Brembo", "Pirelli", "Michelin", "Bosch", "Valeo", "Continental", "Goodyear"};
  const char* tipi[] = {"Pneumatici", "Cerchi", "Ricambi", "Accessori", "Lubrificanti"};
  misura::ScriviSchede(path, n, A::tracciato(), [&](int i, core::Scheda& s) {
    // Multiplying by a prime scatters the codes, so file order is not code order: with n = 100000,
    // card 1 gets ART007919 and card 13 gets ART002947 (102947 % 100000). The codes stay distinct
    // as long as n is not a multiple of 7919.
    s.scrivi(A::Codice, QStringLiteral("ART%1").arg((i * 7919) % n, 6, 10, QLatin1Char('0')));
    s.scrivi(A::Tipologia, QString::fromLatin1(tipi[i % 5]));
    s.scrivi(A::Marca, QString::fromLatin1(marche[i % 8]));
    s.scrivi(A::Modello, QStringLiteral("Modello %1").arg(i % 977));
    s.scrivi(A::Descrizione, Descrizione(i));
    s.scrivi(A::Fornitore, QStringLiteral("Fornitore %1 S.r.l.").arg(i % 53));
    s.scrivi(A::Data, QStringLiteral("12/03/2024"));
    s.scrivi(A::Costo, QStringLiteral("%1,50").arg(i % 300));
    // Stock and threshold use the moduli 40 and 7, which the low-stock count in Contesto repeats;
    // change them together.
    s.scrivi(A::Giacenza, QString::number(i % 40));
    s.scrivi(A::Sottoscorta, QString::number(i % 7));
    s.scrivi(A::Valore, QStringLiteral("%1,00").arg((i % 300) * (i % 40)));
    s.scrivi(A::Prezzo, QStringLiteral("%1,90").arg(i % 500));
    s.scrivi(A::PercIva, QStringLiteral("22"));
    s.scrivi(A::Collocazione, QStringLiteral("Scaffale %1").arg(i % 120));
    s.scrivi(A::Note, i % 3 ? QStringLiteral("nota breve") : QString());
  });
}

// Matched as a substring ignoring case, so it also finds 120 or 12999 but not 312. With 100000
// cards that is 1 + 10 + 100 + 1000 = 1111 hits.
const QString kCriterio = QStringLiteral("NUMERO 12");

// The screens the operations open.
struct Contesto {
  QString path;
  // The two counters hold the rows the filtered search and the low-stock list must show.
  int n, criterio = 0, sottoscorta = 0;
  std::unique_ptr<ui::SchermoElenco> lista;
  std::unique_ptr<TfrmExpMagazzino> esporta;
  Contesto(const QString& cartella, int quante) : n(quante) {
    // FileMagazzino takes no argument, so the program folder has to be set before the path is
    // asked for.
    core::ImpostaCartellaProgramma(cartella);
    path = core::FileMagazzino();
    // The expected counts come from the generator's formulas, not from the file. The context can
    // thus be built before the archive exists, and a child process needs only the folder and n.
    for (int i = 0; i < n; ++i) {
      criterio += Descrizione(i).contains(kCriterio, Qt::CaseInsensitive);
      // Equality counts as low stock: card 3 (3 <= 3) and card 40 (0 <= 5) are in, card 10 (10 <=
      // 3) is out.
      sottoscorta += i % 40 <= i % 7;
    }
  }
  ~Contesto() {
    lista.reset();
    esporta.reset();
  }
  // The cast is unchecked. It holds only after nuovaRicerca, since the low-stock and inventory
  // operations put other screens in lista.
  TfrmTrovaMagazzino* trova() const { return static_cast<TfrmTrovaMagazzino*>(lista.get()); }
  // An empty string means the count matches; otherwise it is the error text.
  QString righe(int attese) const { return misura::Righe(lista->lstRecords->conta(), attese); }
};

const QString kXls = QStringLiteral("Magazzino.xls");

using Operazione = misura::Operazione<Contesto>;

std::vector<Operazione> Operazioni() {
  auto grezza = [](Contesto& c, qint64) { misura::LeggiGrezzo(c.path); };
  // The criteria are on screen before the user presses Cerca.
  auto nuovaRicerca = [](const QString& descrizione) {
    // The text is captured by value because this lambda is stored in the table and runs long after
    // nuovaRicerca has returned.
    return [descrizione](Contesto& c) {
      c.lista = std::make_unique<TfrmTrovaMagazzino>();
      c.lista->show();
      Dipingi(c.lista.get());
      c.trova()->txtDescrizione->setText(descrizione);
    };
  };
  auto cerca = [](Contesto& c) {
    c.trova()->btnCercaClick();
    Dipingi(c.lista.get());
  };
  // These lists have no button to press: prepara only builds the screen, and showing and painting
  // it is the action.
  auto mostra = [](Contesto& c) {
    c.lista->show();
    Dipingi(c.lista.get());
  };
  auto griglia = [](Contesto& c) {
    // Removing the previous export ensures that a file found afterwards was written by this round.
    QFile::remove(core::FileProgramma(kXls));
    c.esporta = std::make_unique<TfrmExpMagazzino>();
  };
  auto mostraGriglia = [](Contesto& c) {
    c.esporta->show();
    Dipingi(c.esporta.get());
  };
  // The full export includes showing the grid, so its time covers both grid and file.
  auto esporta = [mostraGriglia](Contesto& c) {
    mostraGriglia(c);
    c.esporta->cmdEsportaClick();
  };
  // Shared by operations that fill only one of the two pointers; resetting the empty one does
  // nothing.
  auto chiudi = [](Contesto& c) {
    c.lista.reset();
    c.esporta.reset();
  };
  return {
      {.nome = "ricerca senza criteri", .chiave = "ricerca", .obiettivo = 2, .base = grezza,
       .prepara = nuovaRicerca(QString()), .azione = cerca,
       .verifica = [](Contesto& c, qint64) { return c.righe(c.n); }, .chiudi = chiudi},
      {.nome = "ricerca mostrata e scorsa", .chiave = "scorsa", .obiettivo = 2, .base = grezza,
       .prepara = nuovaRicerca(QString()),
       .azione =
           [](Contesto& c) {
             c.trova()->btnCercaClick();
             Dipingi(c.lista.get());
             c.lista->lstRecords->scrollToBottom();
             Dipingi(c.lista.get());
           },
       .verifica =
           [](Contesto& c, qint64) {
             const ui::ListaRecords* l = c.lista->lstRecords;
             const QScrollBar* s = l->verticalScrollBar();
             const QString e = c.righe(c.n);
             // At the end, and the last line in view (a short list has nothing to scroll).
             const QRect ultima = l->visualRect(l->model()->index(l->model()->rowCount() - 1, 0));
             // A wrong row count is returned first, whatever the scroll position. With the right
             // count, e is empty and passes only if the bar is at its maximum and the last row is
             // in view; a short list has both at 0.
             if (!e.isEmpty() || (s->value() == s->maximum() && l->viewport()->rect().intersects(ultima))) return e;
             return QStringLiteral("lista non in fondo (%1 di %2)").arg(s->value()).arg(s->maximum());
           },
       .chiudi = chiudi},
      {.nome = "ricerca con un criterio", .chiave = "criterio", .obiettivo = 2, .base = grezza,
       .prepara = nuovaRicerca(kCriterio), .azione = cerca,
       .verifica = [](Contesto& c, qint64) { return c.righe(c.criterio); }, .chiudi = chiudi},
      {.nome = "sottoscorta", .chiave = "sottoscorta", .obiettivo = 2, .base = grezza,
       .prepara = [](Contesto& c) { c.lista = std::make_unique<TfrmSottoscorta>(); }, .azione = mostra,
       .verifica = [](Contesto& c, qint64) { return c.righe(c.sottoscorta); }, .chiudi = chiudi},
      {.nome = "inventario", .chiave = "inventario", .obiettivo = 2, .base = grezza,
       .prepara = [](Contesto& c) { c.lista = std::make_unique<TfrmRiepilogo>(); }, .azione = mostra,
       .verifica = [](Contesto& c, qint64) { return c.righe(c.n); }, .chiudi = chiudi},
      {.nome = "griglia di esportazione", .chiave = "griglia", .obiettivo = 2, .base = grezza, .prepara = griglia,
       .azione = mostraGriglia,
       .verifica = [](Contesto& c, qint64) { return misura::Righe(c.esporta->griglia()->righe(), c.n); },
       .chiudi = chiudi},
      misura::EsportazioneIntera<Contesto>(2, kXls, griglia, esporta, chiudi),
  };
}

std::unique_ptr<Contesto> Crea(const QStringList& a) { return std::make_unique<Contesto>(a.value(0), a.value(1).toInt()); }

}  // namespace

int main(int argc, char** argv) {
  misura::Ambiente();
  QApplication app(argc, argv);
  // Screens are closed between rounds, and by default Qt would quit when the last window closes.
  QApplication::setQuitOnLastWindowClosed(false);
  // A child process leaves here, before the archive is written: it works on the one its parent
  // made.
  if (misura::EFiglio(argc, argv)) return misura::Figlio<Contesto>(argc, argv, Crea, Operazioni());

  misura::Piano p;
  // Text that is not a number gives 0, raised to 1, so the generator never computes a remainder by
  // zero.
  const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
  p.giri = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
  if (argc > 3) p.sola = argv[3];
  QTemporaryDir tmp;
  // The same two strings build the context here and in each child, so both see the same folder and
  // card count.
  p.figlio = {QDir(tmp.path()).absolutePath() + "/", QString::number(n)};
  std::unique_ptr<Contesto> c = Crea(p.figlio);
  CreaArchivio(c->path, n);
  char titolo[160];
  std::snprintf(titolo, sizeof titolo, "Magazzino.pro: %d schede, %lld byte; %d giri", n,
                static_cast<long long>(QFileInfo(c->path).size()), p.giri);
  misura::Intestazione(titolo);

  // The list's memory: the bytes it holds a line, and what a fresh process grows by.
  if (p.sola.isEmpty() || p.sola == "ricerca") {
    ui::setDialogs(&misura::Finestre());
    c->lista = std::make_unique<TfrmTrovaMagazzino>();
    c->lista->show();
    c->trova()->btnCercaClick();
    const int righe = c->lista->lstRecords->conta();
    misura::Verifica(righe == n, "ricerca", misura::Righe(righe, n));
    // Bytes held by the list's rows, divided by the row count; the max avoids dividing by zero if
    // the search found nothing.
    const double tenuti = double(c->lista->lstRecords->modello()->righe().memoria()) / std::max(1, righe);
    c->lista.reset();
    ui::setDialogs(nullptr);
    // Growth comes back in KB: 19531 KB over 100000 rows is about 200 bytes a row, the stated
    // target.
    const misura::EsitoFiglio e = misura::InNuovoProcesso("ricerca", "ricerca", false, 0, p.figlio);
    std::printf("elenco di %d righe: %.0f byte a riga tenuti dalla lista; memoria residente del processo nuovo "
                "+%.0f byte a riga (obiettivo <= 200)\n\n",
                righe, tenuti, double(e.crescitaKB) * 1024 / std::max(1, righe));
  }
  misura::Esegui(*c, Operazioni(), p);
  c.reset();
  return misura::Esito();
}
