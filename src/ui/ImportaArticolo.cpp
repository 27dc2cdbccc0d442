/*
 * Builds an article picker on a general search form and imports the chosen article into the
 * caller. A click copies the article's data into the labels, but the import buttons load the
 * record again, so what is imported comes from the archive. With a stock update the order is
 * parse, optional check, rewrite of the archive, then the caller's callback; without it the
 * callback follows the load directly. A row is tied to its record by its text, so list and lookup
 * share RigaImportaArticolo.
 */
#include "ui/ImportaArticolo.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/Errori.h"
#include "core/SchedaArticolo.h"
#include "core/Testo.h"
#include "ui/Dialogs.h"
#include "ui/Guard.h"

namespace ui {
namespace {
using A = core::TSchedaArticolo;

DescrizioneRicerca Ricerca() {
  DescrizioneRicerca d;
  d.caption = QStringLiteral(" Importa articoli da magazzino");
  d.archivio = [] { return core::FileMagazzino(); };
  d.tracciato = &A::tracciato();
  d.criteri = Criteri(core::kCriteriArticolo);
  d.riga = RigaImportaArticolo;
  d.conteggio = [](int n) { return QStringLiteral("Il presente elenco contiene %1 schede.").arg(n); };
  d.titoloStampa = QStringLiteral("Riepilogo articoli in magazzino");
  d.ordinata = true;
  return d;
}

QLabel* Etichetta(QWidget* parent, const QString& nome, const QString& testo, bool grassetto = false) {
  auto* l = new QLabel(testo, parent);
  l->setObjectName(nome);
  if (grassetto) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  return l;
}
}  // namespace

// articoloSelezionato hands this same function to the lookup of the selected row, so a change of
// width or order here affects finding the record as well as showing it.
void RigaImportaArticolo(const core::RecordGrezzo& r, QByteArray& s) {
  core::ScritturaRiga w(s);
  core::AccodaColonna(w, r.testo1252(A::Codice), 30);
  core::Accoda(w, "  ");
  core::AccodaColonna(w, r.testo1252(A::Descrizione), 45);
  core::Accoda(w, "  Prezzo: ");
  core::AccodaColonna(w, r.testo1252(A::Prezzo), 15);
  core::Accoda(w, "  Giacenza: ");
  core::Accoda(w, r.testo1252(A::Giacenza));
}

SchermoImportaArticolo::SchermoImportaArticolo(QWidget* owner, DescrizioneImportaArticolo d)
    : SchermoRicerca(owner, Ricerca()), di_(std::move(d)) {
  // Fields are paired with the criteria by position, so this order must match that of the criteria
  // given to the base form, and there may be no more than these ten.
  Edit** campi[] = {&txtCodice,      &txtTipologia, &txtMarca,    &txtModello,      &txtDescrizione,
                    &txtAccessori,   &txtFornitore, &txtDocumento, &txtCollocazione, &txtNote};
  for (size_t i = 0; i < criteri.size(); ++i) *campi[i] = criteri[i];
  lblRigo03->setText(QStringLiteral("Richiamare i dati di una scheda selezionandola con un clic."));

  titCodice = Etichetta(panContainer, QStringLiteral("titCodice"), QStringLiteral("Codice articolo:"));
  lblCodice = Etichetta(panContainer, QStringLiteral("lblCodice"), QString(), true);
  titDesc = Etichetta(panContainer, QStringLiteral("titDesc"), QStringLiteral("Descrizione:"));
  lblDescrizione = Etichetta(panContainer, QStringLiteral("lblDescrizione"), QString(), true);
  titGiacenza = Etichetta(panContainer, QStringLiteral("titGiacenza"), QStringLiteral("Giacenza attuale:"));
  lblGiacenza = Etichetta(panContainer, QStringLiteral("lblGiacenza"), QString(), true);
  // The hidden labels keep data of the clicked article as text; btnValoreClick reads the cost from
  // here and writes the value back.
  lblCosto = creaEtichettaNascosta(panContainer, QStringLiteral("lblCosto"));
  lblCosto->setText(QStringLiteral("0"));
  lblValore = creaEtichettaNascosta(panContainer, QStringLiteral("lblValore"));
  lblValore->setText(QStringLiteral("0"));
  lblPosizione = creaEtichettaNascosta(panContainer, QStringLiteral("lblPosizione"));
  lblPosizione->setText(QStringLiteral("0"));
  // d has been moved from by now, so the settings are read from di_.
  titQuant = Etichetta(panContainer, QStringLiteral("titQuant"), di_.titQuant);
  Campo q = creaCampo(panContainer, QStringLiteral("txtQuant"), QStringLiteral("effQuant"));
  txtQuant = q.edit;
  effQuant = q.eff;
  txtQuant->setText(QStringLiteral("0"));
  txtQuant->setLunghezzaMassima(di_.lunghezzaQuantita);
  txtQuant->setFiltro(Filtro::CifreVirgola);
  txtQuant->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  q.holder->setMaximumWidth(140);
  btnAggiorna = creaPulsante(panContainer, QStringLiteral("btnAggiorna"),
                             QStringLiteral("Importa articolo e aggiorna giacenza"));
  btnNonAggiornare = creaPulsante(panContainer, QStringLiteral("btnNonAggiornare"),
                                  QStringLiteral("Importa articolo senza aggiornare giacenza"));
  btnValore = creaPulsante(panContainer, QStringLiteral("btnValore"), QString());
  btnValore->hide();
  txtQuant->setInvioVerso(btnAggiorna);

  auto* articolo = new QHBoxLayout;
  articolo->addWidget(titCodice);
  articolo->addWidget(lblCodice, 1);
  articolo->addWidget(titDesc);
  articolo->addWidget(lblDescrizione, 2);
  articolo->addWidget(titGiacenza);
  articolo->addWidget(lblGiacenza, 1);
  auto* importa = new QHBoxLayout;
  importa->addWidget(titQuant);
  importa->addWidget(q.holder);
  importa->addStretch(1);
  importa->addWidget(btnAggiorna);
  importa->addWidget(btnNonAggiornare);
  pannelloRisultato->addLayout(articolo);
  pannelloRisultato->addLayout(importa);

  collega(lstRecords, &QListView::clicked, this, &SchermoImportaArticolo::lstRecordsClick);
  collega(btnValore, this, &SchermoImportaArticolo::btnValoreClick);
  collega(btnAggiorna, this, &SchermoImportaArticolo::btnAggiornaClick);
  collega(btnNonAggiornare, this, &SchermoImportaArticolo::btnNonAggiornareClick);
  collega(txtQuant, &Edit::uscito, this, &SchermoImportaArticolo::txtQuantExit);
}

// Returns 0 and leaves articolo alone when the callback does not run, so callers test the number
// before using the record.
qint64 SchermoImportaArticolo::articoloSelezionato(core::Scheda& articolo) const {
  qint64 trovato = 0;
  const core::Tracciato& t = A::tracciato();
  CaricaPerRiga(core::FileMagazzino(), t, lstRecords->testoSelezionato(), RigaImportaArticolo,
                [&](const core::RecordGrezzo& r, qint64 numero) {
                  // QByteArray copies the bytes, so articolo does not depend on the reader's
                  // buffer after the callback.
                  articolo = core::Scheda(t, QByteArray(r.dati(), t.dimensione()));
                  trovato = numero;
                });
  return trovato;
}

void SchermoImportaArticolo::lstRecordsClick() {
  try {
    if (lstRecords->selezionata() < 0) return;
    core::Scheda a(A::tracciato());
    const qint64 n = articoloSelezionato(a);
    // The record is loaded before the first label changes, so when none is found the labels keep
    // the previous article.
    if (n == 0) return;
    lblCodice->setText(a.leggi(A::Codice));
    lblDescrizione->setText(a.leggi(A::Descrizione));
    lblGiacenza->setText(a.leggi(A::Giacenza));
    lblCosto->setText(a.leggi(A::Costo));
    lblValore->setText(a.leggi(A::Valore));
    lblPosizione->setText(QString::number(n));
  } catch (...) {
  }
}

// Multiplies cost by stock, with blank fields filled with zeros first: 2.5 and 4 give 10,
// formatted with two decimals. If either text is not a number, all three fields go back to zero.
void SchermoImportaArticolo::btnValoreClick() {
  auto vuoto = [](QLabel* l, const char* t) {
    if (core::Trim(l->text()).isEmpty()) l->setText(QString::fromLatin1(t));
  };
  vuoto(lblCosto, "0,00");
  vuoto(lblGiacenza, "0");
  vuoto(lblValore, "0,00");
  double c = 0, g = 0;
  if (core::TestoInNumero(lblCosto->text(), c) && core::TestoInNumero(lblGiacenza->text(), g)) {
    lblValore->setText(core::NormalizzaImporto(c * g, 2));
    return;
  }
  lblCosto->setText(QStringLiteral("0,00"));
  lblGiacenza->setText(QStringLiteral("0"));
  lblValore->setText(QStringLiteral("0,00"));
}

void SchermoImportaArticolo::btnAggiornaClick() { importa(true); }
void SchermoImportaArticolo::btnNonAggiornareClick() { importa(false); }

// Returning early leaves the picker open for another choice: without a selection, when the check
// refuses, and when the new stock does not fit. The other paths through the try block, a row
// without a record included, reach close().
void SchermoImportaArticolo::importa(bool aggiorna) {
  if (lstRecords->selezionata() < 0) {
    avviso(kNessunArticolo);
    return;
  }
  try {
    core::Scheda a(A::tracciato());
    const qint64 n = articoloSelezionato(a);
    if (n > 0) {
      const QString quantita = core::Trim(txtQuant->text());
      if (aggiorna) {
        double q = 0, g = 0;
        // Parsed before anything is written: a text that is no number throws to the handler below,
        // with archive and caller still untouched.
        if (!core::TestoInNumero(quantita, q)) throw core::ErroreConversione("quantità non numerica");
        if (di_.controlla) {
          if (!core::TestoInNumero(a.leggi(A::Giacenza), g)) throw core::ErroreConversione("giacenza non numerica");
          if (!di_.controlla(g, q)) return;
        }
        core::NuovaGiacenza nuova;
        try {
          // segno turns the quantity into a change: 3 with segno -1 takes 3 off the stock of
          // record n.
          nuova = core::RiscriviGiacenza(core::FileMagazzino(), n, di_.segno * q);
        } catch (const core::ErroreCapacita&) {
          // Nothing written and nothing filled: the user may pick a smaller quantity.
          avviso(kGiacenzaTroppoLunga);
          return;
        }
        lblGiacenza->setText(nuova.giacenza);
        lblCosto->setText(nuova.costo);
        lblValore->setText(nuova.valore);
      }
      // a was loaded before the update, so the caller receives the record with its old stock. The
      // quantity goes as trimmed text, which is parsed above only for a stock update.
      if (di_.scrivi) di_.scrivi(core::Trim(lblMemory->text()), a, quantita);
    }
  } catch (...) {
    // A failure closes the picker without a message.
  }
  close();
}

// Rewrites the text in place when the field is left; importa later reads the quantity from this
// same field.
void SchermoImportaArticolo::txtQuantExit() {
  txtQuant->setText(core::NormalizzaQuantita(txtQuant->text(), di_.decimaliQuantita, QStringLiteral("0"),
                                              QStringLiteral("0")));
}

}  // namespace ui
