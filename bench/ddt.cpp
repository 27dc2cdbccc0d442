// The document editors over a year of 20,000 thirty-row DDTs and one of
// 20,000 thirty-row invoices, and the DDT row picker over the article
// archive, each against the plain file work it stands on (see Misura.h):
// - new, last, previous: the year file's size, one record read;
// - an overwriting save of a DDT and of an invoice: one record written;
// - the print of a DDT and of an invoice to a PDF printer, and "Crea PDF" of
//   each: writing the PDF's bytes as the program writes a file (a temporary
//   file, fsync, rename);
// - the picker's search and its import with stock update: the archive read raw;
// - the close of an editor that loaded a document whose company details the
//   settings already hold: Numerazione.ini read raw.
//
//   bench_ddt [giri=200] [articoli=100000] [operazione]
// (prints and PDFs run a quarter of the rounds, the picker a twentieth;
// operazione runs the one with that key only)
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "Misura.h"
#include "core/Cartella.h"
#include "core/Numerazione.h"
#include "core/SchedaArticolo.h"
#include "core/SchedaDDT.h"
#include "core/SchedaFattura.h"
#include "ddt/DDT.h"
#include "ddt/StampaDDT.h"
#include "documents/ImportaMagazzinoDoc.h"
#include "invoices/Fatture.h"
#include "invoices/StampaFat.h"
#include "ui/Editore.h"
#include "ui/ReportScheda.h"

namespace {

using misura::Dipingi;

using D = core::TSchedaDDT;
using F = core::TSchedaFattura;
using A = core::TSchedaArticolo;

constexpr int kDocumenti = 20000;

QString Importo(int centesimi) {
  return QStringLiteral("%1,%2").arg(centesimi / 100).arg(centesimi % 100, 2, 10, QLatin1Char('0'));
}

// A sales document of thirty rows, as a long DDT or invoice is; R names the
// layout, numero, totale and flag its own fields.
template <class R>
void CreaAnno(const QString& path, int n, int numero, int totale, int flag) {
  misura::ScriviSchede(path, n, R::tracciato(), [&](int i, core::Scheda& s) {
    s.scrivi(numero, QString::number(i + 1));
    s.scrivi(R::Data, QStringLiteral("%1/03/2024").arg(i % 28 + 1, 2, 10, QLatin1Char('0')));
    misura::ScriviEmittente<R>(s);
    s.scrivi(R::Cliente, QStringLiteral("Cliente %1 S.n.c.").arg(i % 977));
    s.scrivi(R::ViaCliente, QStringLiteral("Via Roma %1").arg(i % 150 + 1));
    s.scrivi(R::CapCliente, QStringLiteral("40%1").arg(i % 1000, 3, 10, QLatin1Char('0')));
    s.scrivi(R::CittaCliente, QStringLiteral("Forlì"));
    s.scrivi(R::ProvCliente, QStringLiteral("FC"));
    s.scrivi(R::IvaCliente, QStringLiteral("0%1").arg(i % 977 * 9973 % 10000000000LL, 10, 10, QLatin1Char('0')));
    s.scrivi(R::Riferimenti, QStringLiteral("Vs. ordine n. %1").arg(i % 5000));
    s.scrivi(R::Pagamento, QStringLiteral("Bonifico bancario 30 gg d.f."));
    int imponibile = 0;
    for (int k = 0; k < 30; ++k) {
      const int q = (i + k) % 4 + 1, prezzo = 1500 + (i * 37 + k * 911) % 20000;
      s.scrivi(R::Quant + k, QString::number(q));
      s.scrivi(R::Codice + k, QStringLiteral("ART%1").arg((i * 7 + k) % 5000, 6, 10, QLatin1Char('0')));
      s.scrivi(R::Descrizione + k, QStringLiteral("Pneumatico 205/55 R16 91V estivo, riga %1").arg(k + 1));
      s.scrivi(R::Prezzo + k, Importo(prezzo));
      s.scrivi(R::Importo + k, Importo(q * prezzo));
      s.scriviFlag(R::Esente + k, false);
      imponibile += q * prezzo;
    }
    const int imposta = imponibile * 22 / 100;
    s.scrivi(R::TotImponibile, Importo(imponibile));
    s.scrivi(R::PercIva, QStringLiteral("22"));
    s.scrivi(R::TotImposta, Importo(imposta));
    s.scrivi(R::TotIva, Importo(imponibile + imposta));
    s.scrivi(R::TotEsente, QStringLiteral("0,00"));
    s.scrivi(totale, Importo(imponibile + imposta));
    s.scrivi(R::Note, QStringLiteral("Consegna presso il magazzino di via Emilia"));
    s.scriviFlag(flag, i % 4 != 0);
  });
}

void CreaMagazzino(const QString& path, int n) {
  misura::ScriviSchede(path, n, A::tracciato(), [n](int i, core::Scheda& s) {
    s.scrivi(A::Codice, QStringLiteral("ART%1").arg((i * 7919) % n, 6, 10, QLatin1Char('0')));
    s.scrivi(A::Descrizione, QStringLiteral("Articolo di prova numero %1").arg(i));
    s.scrivi(A::Costo, QStringLiteral("%1,50").arg(i % 300));
    s.scrivi(A::Prezzo, QStringLiteral("%1,90").arg(i % 500));
    s.scrivi(A::Giacenza, QString::number(1000000));
  });
}

// The two editors' start-up instances with their years open, and the screen
// under test. Built from the program folder and the archive's card count.
struct Contesto {
  QString anno, annoFat, magazzino;
  int articoli;
  std::unique_ptr<TfrmDDT> ddt;
  std::unique_ptr<TfrmFatture> fat;
  std::unique_ptr<ui::Form> schermo;
  QByteArray record;              // the bytes a save's baseline writes
  QString codice, giacenzaAttesa;  // the article the picker imports, and its stock afterwards
  Contesto(const QString& cartella, int quante) : articoli(quante) {
    core::ImpostaCartellaProgramma(cartella);
    anno = core::FileAnnuale(QStringLiteral("2024"), QStringLiteral(".ddt"));
    annoFat = core::FileAnnuale(QStringLiteral("2024"), QStringLiteral(".fat"));
    magazzino = core::FileMagazzino();
    ddt = std::make_unique<TfrmDDT>();
    fat = std::make_unique<TfrmFatture>();
    ddt->lblFile->setText(anno);
    ddt->lblAnno->setText(QStringLiteral("2024"));
    fat->lblFile->setText(annoFat);
    fat->lblAnno->setText(QStringLiteral("2024"));
    ddt->show();
    Dipingi(ddt.get());
  }
  ~Contesto() { schermo.reset(); }
  template <class S>
  S* come() const {
    return static_cast<S*>(schermo.get());
  }
};

using Operazione = misura::Operazione<Contesto>;

QString Posizione(const documents::FormDocumento& e, qint64 attesa) {
  const QString p = e.lblPosizione->text();
  return p == QString::number(attesa) ? QString() : QStringLiteral("scheda %1 invece di %2").arg(p).arg(attesa);
}

// Print and "Crea PDF" of a document: the last one of its year is on screen,
// the output screen shown, as the user has them before pressing its button.
template <class S>
Operazione Uscita(const char* nome, const char* chiave, double obiettivo, bool fattura, bool stampante,
                  const QString& file) {
  auto pronto = [fattura, stampante, file](Contesto& c) {
    documents::FormDocumento* e = fattura ? static_cast<documents::FormDocumento*>(c.fat.get()) : c.ddt.get();
    e->cmdUltimoClick();
    const QString path = core::FileProgramma(file);
    QFile::remove(path);
    misura::Finestre().stampante = stampante ? path : QString();
    auto s = std::make_unique<S>(e);
    s->show();
    Dipingi(s.get());
    c.schermo = std::move(s);
  };
  auto azione = [](Contesto& c) { c.come<ui::SchermoDocumento>()->btnStampaClick(); };
  return {.nome = nome, .chiave = chiave, .obiettivo = obiettivo,
          .base =
              [](Contesto&, qint64 byte) {
                misura::ScriviComeIlProgramma(core::FileProgramma(QStringLiteral("Base.pdf")), byte);
              },
          .prepara = pronto, .azione = azione,
          .verifica =
              [stampante, file](Contesto&, qint64 byte) {
                if (!stampante && !misura::Finestre().testi.contains(ui::kPdfTerminato)) return misura::Finestre().detti();
                return misura::PdfIntero(core::FileProgramma(file), byte);
              },
          .chiudi = [](Contesto& c) { c.schermo.reset(); },
          .dimensione =
              [pronto, azione, file](Contesto& c) {
                pronto(c);
                azione(c);
                c.schermo.reset();
                return QFileInfo(core::FileProgramma(file)).size();
              },
          .divisore = 4};
}

// An overwriting save of the last document of the editor's year.
Operazione Salva(const char* nome, const char* chiave, bool fattura) {
  auto editore = [fattura](Contesto& c) {
    return fattura ? static_cast<documents::FormDocumento*>(c.fat.get()) : c.ddt.get();
  };
  return {.nome = nome, .chiave = chiave,
          .base = [fattura](Contesto& c, qint64) { misura::ScriviRecord(fattura ? c.annoFat : c.anno, kDocumenti - 1, c.record); },
          .prepara =
              [editore, fattura](Contesto& c) {
                editore(c)->cmdUltimoClick();
                c.record = misura::LeggiRecord(fattura ? c.annoFat : c.anno, kDocumenti - 1,
                                               fattura ? F::Dimensione : D::Dimensione);
              },
          .azione = [editore](Contesto& c) { editore(c)->cmdSalvaClick(); },
          .verifica =
              [editore, fattura](Contesto& c, qint64) {
                if (!misura::Finestre().testi.contains(ui::kSalvataggioAggiornato)) return misura::Finestre().detti();
                const qint64 dim = QFileInfo(fattura ? c.annoFat : c.anno).size();
                const qint64 attesa = qint64(kDocumenti) * (fattura ? F::Dimensione : D::Dimensione);
                if (dim != attesa) return QStringLiteral("archivio di %1 byte invece di %2").arg(dim).arg(attesa);
                return Posizione(*editore(c), kDocumenti);
              }};
}

// The picker of the first row, with its list filled when cerca, on screen.
void Selettore(Contesto& c, bool cerca) {
  auto p = std::make_unique<TfrmImportaMagazzinoDoc>(c.ddt.get());
  p->lblMemory->setText(QStringLiteral("ddt_art_01"));
  p->txtQuant->setText(QStringLiteral("1"));
  p->show();
  Dipingi(p.get());
  if (cerca) {
    p->btnCercaClick();
    Dipingi(p.get());
  }
  c.schermo = std::move(p);
}

// The DDT editor on screen with the last document loaded, as the user has it
// before closing it.
void Aperto(Contesto& c) {
  c.ddt->show();
  Dipingi(c.ddt.get());
  c.ddt->cmdUltimoClick();
}

std::vector<Operazione> Operazioni() {
  auto grezza = [](Contesto& c, qint64) { misura::LeggiGrezzo(c.magazzino); };
  return {
      {.nome = "DDT: Nuovo", .chiave = "nuovo",
       // What Nuovo reads: the year's count of records, from the file's size.
       .base =
           [](Contesto& c, qint64) {
             QFile f(c.anno);
             if (!f.open(QIODevice::ReadOnly) || f.size() != qint64(kDocumenti) * D::Dimensione)
               misura::Guasto("apertura", c.anno);
           },
       .azione = [](Contesto& c) { c.ddt->cmdNuovoClick(); },
       .verifica =
           [](Contesto& c, qint64) {
             const QString numero = c.ddt->txtNumFatt->text();
             if (numero != QString::number(kDocumenti + 1)) return QStringLiteral("numero proposto ") + numero;
             return c.ddt->lblPosizione->text().isEmpty() ? QString() : QStringLiteral("scheda non nuova");
           }},
      {.nome = "DDT: ultimo", .chiave = "ultimo",
       .base = [](Contesto& c, qint64) { misura::LeggiRecord(c.anno, kDocumenti - 1, D::Dimensione); },
       .prepara = [](Contesto& c) { c.ddt->cmdNuovoClick(); },
       .azione = [](Contesto& c) { c.ddt->cmdUltimoClick(); },
       .verifica = [](Contesto& c, qint64) { return Posizione(*c.ddt, kDocumenti); }},
      {.nome = "DDT: indietro (dall'ultimo)", .chiave = "indietro",
       .base = [](Contesto& c, qint64) { misura::LeggiRecord(c.anno, kDocumenti - 2, D::Dimensione); },
       .prepara = [](Contesto& c) { c.ddt->cmdUltimoClick(); },
       .azione = [](Contesto& c) { c.ddt->cmdIndietroClick(); },
       .verifica = [](Contesto& c, qint64) { return Posizione(*c.ddt, kDocumenti - 1); }},
      Salva("DDT: salva (sovrascrive)", "salva", false),
      Salva("fattura: salva (sovrascrive)", "salva-fattura", true),
      Uscita<TfrmStampaDDT>("DDT: stampa su stampante PDF", "stampa", 2, false, true, QStringLiteral("Carta.pdf")),
      Uscita<TfrmCrea_PDF_DDT>("DDT: Crea PDF", "pdf", 1.5, false, false, QStringLiteral("DDT.pdf")),
      Uscita<TfrmStampaFat>("fattura: stampa su stampante PDF", "stampa-fattura", 2, true, true,
                            QStringLiteral("Carta.pdf")),
      Uscita<TfrmCrea_PDF_Fat>("fattura: Crea PDF", "pdf-fattura", 1.5, true, false, QStringLiteral("Fattura.pdf")),
      {.nome = "righe: ricerca senza criteri", .chiave = "ricerca", .obiettivo = 2, .base = grezza,
       .prepara = [](Contesto& c) { Selettore(c, false); },
       .azione =
           [](Contesto& c) {
             c.come<TfrmImportaMagazzinoDoc>()->btnCercaClick();
             Dipingi(c.schermo.get());
           },
       .verifica =
           [](Contesto& c, qint64) { return misura::Righe(c.come<TfrmImportaMagazzinoDoc>()->lstRecords->conta(), c.articoli); },
       .chiudi = [](Contesto& c) { c.schermo.reset(); }, .divisore = 20},
      // The stock update is a save: its plain work ends with one record written and synced.
      {.nome = "righe: importa e aggiorna giacenza", .chiave = "importa", .obiettivo = 2,
       .base =
           [](Contesto& c, qint64) {
             misura::LeggiGrezzo(c.magazzino);
             misura::ScriviRecord(c.magazzino, 0, misura::LeggiRecord(c.magazzino, 0, A::Dimensione));
           },
       .prepara =
           [](Contesto& c) {
             c.ddt->txtCodice[0]->clear();
             Selettore(c, true);
             auto* p = c.come<TfrmImportaMagazzinoDoc>();
             p->lstRecords->seleziona(p->lstRecords->conta() / 2);
             // The line holds the code first and the stock last.
             const QString riga = p->lstRecords->testoSelezionato();
             c.codice = riga.left(30).trimmed();
             c.giacenzaAttesa = QString::number(riga.section(QLatin1Char(' '), -1).toLongLong() - 1);
           },
       .azione = [](Contesto& c) { c.come<TfrmImportaMagazzinoDoc>()->btnAggiornaClick(); },
       .verifica =
           [](Contesto& c, qint64) {
             const QString codice = c.ddt->txtCodice[0]->text();
             if (codice.isEmpty() || codice != c.codice)
               return QStringLiteral("la riga 1 ha il codice \"%1\" invece di \"%2\"").arg(codice, c.codice);
             const QString giacenza = c.come<TfrmImportaMagazzinoDoc>()->lblGiacenza->text();
             return giacenza == c.giacenzaAttesa
                        ? QString()
                        : QStringLiteral("giacenza %1 invece di %2").arg(giacenza, c.giacenzaAttesa);
           },
       .chiudi = [](Contesto& c) { c.schermo.reset(); }, .divisore = 20},
      {.nome = "DDT: chiusura (ditta invariata)", .chiave = "chiusura",
       .base = [](Contesto&, qint64) { misura::LeggiGrezzo(core::FileNumerazione()); },
       .prepara = Aperto,
       .azione = [](Contesto& c) { c.ddt->close(); },
       .verifica =
           [](Contesto& c, qint64 byte) {
             if (c.ddt->isVisible()) return QStringLiteral("editore ancora aperto");
             const qint64 dim = QFileInfo(core::FileNumerazione()).size();
             if (dim != byte) return QStringLiteral("Numerazione.ini di %1 byte invece di %2").arg(dim).arg(byte);
             const QString nome = core::LeggiDitta()[0];
             return nome == c.ddt->txtDitta->text() ? QString() : QStringLiteral("ditta \"%1\"").arg(nome);
           },
       .chiudi = Aperto,
       // The first close makes the document's company details the settings'.
       .dimensione =
           [](Contesto& c) {
             Aperto(c);
             c.ddt->close();
             return QFileInfo(core::FileNumerazione()).size();
           }},
  };
}

std::unique_ptr<Contesto> Crea(const QStringList& a) { return std::make_unique<Contesto>(a.value(0), a.value(1).toInt()); }

}  // namespace

int main(int argc, char** argv) {
  misura::Ambiente();
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  if (misura::EFiglio(argc, argv)) return misura::Figlio<Contesto>(argc, argv, Crea, Operazioni());

  misura::Piano p;
  p.giri = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  const int articoli = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100000;
  if (argc > 3) p.sola = argv[3];
  p.nuovi = 5;
  QTemporaryDir tmp;
  p.figlio = {QDir(tmp.path()).absolutePath() + "/", QString::number(articoli)};
  core::ImpostaCartellaProgramma(p.figlio[0]);
  CreaAnno<D>(core::FileAnnuale(QStringLiteral("2024"), QStringLiteral(".ddt")), kDocumenti, D::NumDDT, D::TotDDT,
              D::Consegnato);
  CreaAnno<F>(core::FileAnnuale(QStringLiteral("2024"), QStringLiteral(".fat")), kDocumenti, F::NumFatt,
              F::TotFattura, F::Saldata);
  CreaMagazzino(core::FileMagazzino(), articoli);
  char titolo[200];
  std::snprintf(titolo, sizeof titolo,
                "2024.ddt e 2024.fat: %d documenti di 30 righe ciascuno; Magazzino.pro: %d schede; %d giri", kDocumenti,
                articoli, p.giri);
  misura::Intestazione(titolo);
  {
    std::unique_ptr<Contesto> c = Crea(p.figlio);
    misura::Esegui(*c, Operazioni(), p);
  }
  return misura::Esito();
}
