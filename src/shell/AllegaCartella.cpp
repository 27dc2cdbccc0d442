#include "shell/AllegaCartella.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cerrno>
#include <exception>
#include <unistd.h>

#include "core/Apertura.h"
#include "core/Cartella.h"
#include "core/Errori.h"
#include "core/Testo.h"
#include "core/Win1252.h"
#include "shell/Comuni.h"
#include "ui/Avanzamento.h"
#include "ui/Controlli.h"
#include "ui/Dialogs.h"
#include "ui/Guard.h"
#include "ui/SchermoEditore.h"
#include "ui/Shell.h"

TfrmAllegaCartella* frmAllegaCartella = nullptr;

namespace shell {
namespace {

const char* const kCartella = "Documenti_Allegati";

QLabel* Etichetta(QWidget* parent, const QString& nome, const QString& testo) {
  auto* l = new QLabel(testo, parent);
  l->setObjectName(nome);
  return l;
}

QString Numero(int k) { return QStringLiteral("0%1").arg(k); }

const QString kNonCopiato =
    QStringLiteral("Attenzione: il sistema non permette di copiare il file nella cartella dei documenti allegati.");

// The copy goes a block at a time, so memory does not grow with the file, and
// the progress window counts blocks of this size, its "MB".
constexpr qint64 kBlocco = 1 << 20;
// A copy of more blocks shows the window at once; a smaller one only when it
// runs longer than this (a slow disk or a network folder).
constexpr qint64 kBlocchiFinestraSubito = 64;
constexpr int kMsFinestra = 500;
// Blocks between two pushes of the written data towards the disk.
constexpr qint64 kBlocchiAnticipo = 8;

// Copies sorgente over destinazione through a temporary file, so a failed or
// stopped copy leaves the stored file whole and no new file behind. False
// when the user stopped it; a failure throws, naming what stood in the way
// (the picked file unreadable, a full disk, a missing permission).
bool CopiaSicura(const QString& sorgente, const QString& destinazione, QWidget* owner) {
  core::LetturaFile in(sorgente);
  // Picked a moment ago: gone since, not "not made yet".
  if (!in.aperto()) throw core::ErroreFileImpedito({core::Impedimento::Scomparso, sorgente, false, {}});
  const qint64 blocchi = std::max<qint64>(1, (in.dimensione() + kBlocco - 1) / kBlocco);
  core::FileAtomico out(destinazione);
  ui::Avanzamento avanzamento(blocchi, QStringLiteral("Copia del file in corso: %1 di %2 MB."),
                              {kBlocchiFinestraSubito, kMsFinestra}, owner);
  QByteArray blocco(kBlocco, Qt::Uninitialized);
  // Read to the end, whatever the size said: a file that grows is copied whole.
  for (qint64 i = 0;; ++i) {
    if (avanzamento.fermata(std::min(i, blocchi - 1))) return false;
    const qint64 letti = in.leggi(blocco.data(), kBlocco);
    if (letti == 0) break;
    out.scrivi(QByteArrayView(blocco.constData(), letti));
    if ((i + 1) % kBlocchiAnticipo == 0) out.anticipa();
  }
  out.conferma();
  return true;
}

// Why the attachments folder could not be made (err, as its creation left
// it), naming it: what stands in its place, or why the folder it goes in
// refuses it (a missing permission, a drive that takes no writes).
[[noreturn]] void CartellaNonCreata(const QString& cartella, const QString& destinazione, int err) {
  const QFileInfo c(cartella);
  if (c.exists() || c.isSymLink())
    throw core::ErroreFileImpedito({core::Impedimento::NonCartella, destinazione, true, cartella});
  const QString su = c.absolutePath();
  if (::access(QFile::encodeName(su).constData(), W_OK | X_OK) != 0) err = errno;
  throw core::ErroreFileImpedito(core::ImpedimentoNellaCartella(destinazione, err ? err : EIO, su));
}

}  // namespace
}  // namespace shell

TfrmAllegaCartella::TfrmAllegaCartella(QWidget* owner) : ui::Form(owner), apritore_(owner) {
  setCaption(" Allega file");
  setSenzaChiusura(true);

  ui::Edit** files[] = {&txtFile01, &txtFile02, &txtFile03};
  ui::Edit** descs[] = {&txtDesc01, &txtDesc02, &txtDesc03};
  ui::Comando** cancella[] = {&imgCancella01, &imgCancella02, &imgCancella03};
  QPushButton** sfoglia[] = {&btnSfoglia01, &btnSfoglia02, &btnSfoglia03};
  QPushButton** apriB[] = {&btnApri01, &btnApri02, &btnApri03};
  QLabel** campi[] = {&lblCampo01, &lblCampo02, &lblCampo03, &lblCampo04, &lblCampo05, &lblCampo06};
  static const char* const ordinali[] = {"1°", "2°", "3°"};

  auto* griglia = new QGridLayout;
  for (int i = 0; i < 3; ++i) {
    const int k = i + 1;
    const QString n = shell::Numero(k);
    const QString ord = QString::fromUtf8(ordinali[i]);
    *campi[2 * i] = shell::Etichetta(this, "lblCampo" + shell::Numero(2 * i + 1), "Nome " + ord + " file allegato:");
    *campi[2 * i + 1] =
        shell::Etichetta(this, "lblCampo" + shell::Numero(2 * i + 2), "Descrizione " + ord + " file allegato:");

    auto* f = new ui::Edit(this, "txtFile" + n);
    f->setObjectName("txtFile" + n);
    f->setReadOnly(true);
    f->setStyleSheet("color: grey; font-weight: bold;");
    *files[i] = f;

    auto* c = new ui::Comando(this, "imgCancella" + n, QString(), "cancella");
    c->setObjectName("imgCancella" + n);
    c->setToolTip("Cancella");
    c->setIconSize(QSize(16, 16));
    *cancella[i] = c;

    *sfoglia[i] = shell::CreaPulsante(this, "btnSfoglia" + n, "Sfoglia...");
    *apriB[i] = shell::CreaPulsante(this, "btnApri" + n, "Apri");
    (*apriB[i])->setEnabled(false);

    auto* d = new ui::Edit(this, "txtDesc" + n);
    d->setObjectName("txtDesc" + n);
    *descs[i] = d;

    const int r = i * 4;
    griglia->addWidget(*campi[2 * i], r, 0, 1, 4);
    griglia->addWidget(f, r + 1, 0);
    griglia->addWidget(c, r + 1, 1);
    griglia->addWidget(*sfoglia[i], r + 1, 2);
    griglia->addWidget(*apriB[i], r + 1, 3);
    griglia->addWidget(*campi[2 * i + 1], r + 2, 0, 1, 4);
    griglia->addWidget(d, r + 3, 0, 1, 4);

    // Names the caller writes in before showing count too, hence textChanged.
    ui::collega(f, &QLineEdit::textChanged, this, [this, k] { FileCambiato(k); });
    ui::collega(c, this, [this, k] { Cancella(k); });
    ui::collega(*sfoglia[i], this, [this, k] { Sfoglia(k); });
    ui::collega(*apriB[i], this, [this, k] { Apri(k); });
  }
  griglia->setColumnStretch(0, 1);

  btnApplica = shell::CreaPulsante(this, "btnApplica", "Applica e chiudi");
  btnAnnulla = shell::CreaPulsante(this, "btnAnnulla", "Annulla");
  lblMemory = ui::creaEtichettaNascosta(this, "lblMemory");
  lblMemory->setObjectName("lblMemory");
  lblMemory->hide();
  ui::collega(btnApplica, this, &TfrmAllegaCartella::btnApplicaClick);
  ui::collega(btnAnnulla, this, &TfrmAllegaCartella::btnAnnullaClick);

  dlgFile.titolo = "Selezionare il file da allegare:";
  // Every file, whatever its extension, under the familiar caption.
  dlgFile.filtro = "Tutti i file (*.*) (*)";

  auto* pulsanti = new QHBoxLayout;
  pulsanti->addStretch(1);
  pulsanti->addWidget(btnApplica);
  pulsanti->addWidget(btnAnnulla);
  auto* tutto = new QVBoxLayout(this);
  tutto->addLayout(griglia);
  tutto->addSpacing(8);
  tutto->addLayout(pulsanti);
  setDimensioneFissa(520, 330);
}

void TfrmAllegaCartella::FormShow() {
  shell::CentraSulloSchermo(this);
}

ui::Edit* TfrmAllegaCartella::file(int k) const { return k == 1 ? txtFile01 : k == 2 ? txtFile02 : txtFile03; }
ui::Edit* TfrmAllegaCartella::desc(int k) const { return k == 1 ? txtDesc01 : k == 2 ? txtDesc02 : txtDesc03; }
QPushButton* TfrmAllegaCartella::apri(int k) const { return k == 1 ? btnApri01 : k == 2 ? btnApri02 : btnApri03; }

void TfrmAllegaCartella::FileCambiato(int k) { apri(k)->setEnabled(!core::Trim(file(k)->text()).isEmpty()); }

// Whether the card can store the name as it is and Apri find the copy again by it:
// Windows-1252 only, nothing a trim would take away, no folder separator, and no
// longer than the card's file-name fields.
bool TfrmAllegaCartella::NomeMemorizzabile(const QString& nome) {
  return !nome.isEmpty() && core::Trim(nome) == nome && !nome.contains(QLatin1Char('\\')) &&
         !nome.contains(QLatin1Char('/')) && core::RappresentabileWin1252(nome) &&
         nome.size() <= kCapacitaNome;
}

bool TfrmAllegaCartella::NomeSemplice(const QString& nome) {
  return !nome.isEmpty() && !nome.contains(QLatin1Char('/')) && !nome.contains(QLatin1Char('\\')) &&
         nome != QLatin1String(".") && nome != QLatin1String("..");
}

// The stored copy of a name, or "" when the name is not a plain file name inside
// the folder: a stored name is never trusted to point elsewhere.
QString TfrmAllegaCartella::PercorsoAllegato(const QString& nome) {
  if (!NomeSemplice(nome)) return QString();
  const QString cartella = core::CartellaProgramma() + shell::kCartella;
  const QString percorso = cartella + "/" + nome;
  const QFileInfo info(percorso);
  // A link inside the folder must not lead out of it.
  if (info.exists() && QFileInfo(info.canonicalFilePath()).absolutePath() != QDir(cartella).canonicalPath())
    return QString();
  return percorso;
}

void TfrmAllegaCartella::Sfoglia(int k) {
  const QString scelto = ui::dialogs().apriFile(this, dlgFile.titolo, dlgFile.filtro, QString());
  // An attachment is a document: a pipe would hold the copy's open for ever,
  // before its window could offer "Annulla", and a device never ends.
  if (!scelto.isEmpty() && ui::fileSpecialeRifiutato(scelto, QStringLiteral("e non può essere allegato."))) return;
  const QString precedente = file(k)->text();
  const QString nome = QFileInfo(scelto).fileName();
  // A name the card cannot hold never reaches the field, nor one the start-up
  // would take for a save left half done and remove.
  const bool rifiutato = !scelto.isEmpty() && !NomeMemorizzabile(nome);
  const bool riservato = !scelto.isEmpty() && !rifiutato && core::NomeTemporaneo(nome);
  if (!scelto.isEmpty() && !rifiutato && !riservato) file(k)->setText(nome);

  const QString cartella = core::CartellaProgramma() + shell::kCartella;
  errno = 0;
  const bool cartellaPronta = QDir().mkpath(cartella);
  const int errCartella = cartellaPronta ? 0 : errno;
  // A cancelled dialog copies nothing.
  if (scelto.isEmpty()) return;
  if (rifiutato) {
    ui::avviso(shell::kNomeNonMemorizzabile);
    return;
  }
  if (riservato) {
    ui::avvisoNomeRiservato(nome, QStringLiteral("Rinominare il file prima di allegarlo."));
    return;
  }
  const QString destinazione = cartella + "/" + nome;
  const QFileInfo infoDest(destinazione);
  if (cartellaPronta && infoDest.exists()) {
    if (!ui::domanda(
            "Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso nome.\r\n\r\nSi vuole "
            "sovrascrivere il file esistente?"))
      return;
    // The picked file is the stored one: copying it onto itself would destroy it.
    if (QFileInfo(scelto).canonicalFilePath() == infoDest.canonicalFilePath()) return;
  }
  bool fatta = false;
  try {
    if (!cartellaPronta) shell::CartellaNonCreata(cartella, destinazione, errCartella);
    fatta = shell::CopiaSicura(scelto, destinazione, this);
  } catch (const std::exception& e) {
    // A link to nothing or in a circle has its own notice; a full disk or a
    // missing permission follows the screen's first line.
    ui::avviso(core::AvvisoErrore(e, shell::kNonCopiato));
  }
  // Failed, or stopped by the user (nothing to say): the field shows again what it held.
  if (!fatta) file(k)->setText(precedente);
}

void TfrmAllegaCartella::Apri(int k) {
  const QString nome = core::Trim(file(k)->text());
  const QString percorso = PercorsoAllegato(nome);
  if (!percorso.isEmpty()) {
    ui::TMisc::Open("\"" + percorso + "\"");
    return;
  }
  // A name with a folder in it never came from "Sfoglia...": nothing to tell.
  const QString nellaCartella = core::CartellaProgramma() + shell::kCartella + "/" + nome;
  if (!NomeSemplice(nome) || !ui::fileDaConsegnare(nellaCartella)) return;
  ui::avviso(QStringLiteral("Attenzione: il file allegato ") + nome +
             QStringLiteral(" non viene aperto, perché è un collegamento al file ") +
             QDir::toNativeSeparators(QFileInfo(nellaCartella).canonicalFilePath()) +
             QStringLiteral(", che si trova fuori dalla cartella dei documenti allegati (") + shell::kCartella +
             QStringLiteral(").\n\r\n\rPer aprirlo, allegare di nuovo il file con il pulsante \"Sfoglia...\"."));
}

void TfrmAllegaCartella::Cancella(int k) { file(k)->clear(); }

ui::Scrittori<const TfrmAllegaCartella::Allegati&>& TfrmAllegaCartella::destinazioni() {
  static ui::Scrittori<const Allegati&> d;
  return d;
}

void TfrmAllegaCartella::registraEditore(ui::SchermoEditore* editore) {
  destinazioni().registra(editore->editore().config().chiave, editore, [editore](const Allegati& a) {
    const ui::ConfigEditore& c = editore->editore().config();
    for (size_t k = 0; k < a.file.size(); ++k) {
      c.file[k]->setText(a.file[k]);
      c.desc[k]->setText(a.desc[k]);
    }
  });
}

void TfrmAllegaCartella::btnApplicaClick() {
  Allegati a;
  for (int k = 1; k <= 3; ++k) {
    a.file[size_t(k - 1)] = core::Trim(file(k)->text());
    a.desc[size_t(k - 1)] = core::Trim(desc(k)->text());
  }
  // An unknown key (or a screen not built in) writes nothing and keeps the dialog open.
  if (destinazioni().scrivi(core::Trim(lblMemory->text()), apritore_, a)) close();
}

void TfrmAllegaCartella::btnAnnullaClick() { close(); }
