#pragma once
// Export screens: the whole archive in a grid, then written as a spreadsheet.
#include <QAbstractTableModel>
#include <QLabel>
#include <QTableView>
#include <functional>
#include <unordered_map>
#include <vector>

#include "core/Archivio.h"
#include "core/Esporta.h"
#include "core/RecordGrezzo.h"
#include "ui/Controlli.h"
#include "ui/Form.h"

namespace ui {

struct ColonnaEsportazione {
  QString intestazione;  // grid header
  QString titolo;        // title in the file
  int larghezza;         // width in the file
  int campo;             // record field
  int campo2 = -1;       // second field of a joined column
  bool destra = false;
  bool modificabile = false;  // the user may retype its cells before exporting
  int schermo = 0;            // width on screen; 0: the grid's default
};

struct DescrizioneEsportazione {
  QString caption;
  std::function<QString()> archivio;
  const core::Tracciato* tracciato = nullptr;
  QString foglio;
  QString file;  // name in the program folder
  std::vector<ColonnaEsportazione> colonne;
  QString titoloGuida;
  QString testoGuida;
  // Opens the help window (a screen of the shell) with a title and a text.
  std::function<void(QWidget* owner, const QString& titolo, const QString& testo)> apriGuida;
};

// The grid's rows, kept compact as Windows-1252 bytes: an archive may hold
// a hundred thousand records.
class ModelloGriglia : public QAbstractTableModel, public core::TabellaExcel {
  Q_OBJECT
 public:
  ModelloGriglia(std::vector<ColonnaEsportazione> colonne, QObject* parent = nullptr);
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  // Empty rows (the design row count).
  void vuote(int n);
  void aggiungiRecord(const core::RecordGrezzo& r) { aggiungiBlocco(r.tracciato(), r.dati(), 1); }
  // n whole records back to back, as a scan hands them over: their cells are
  // measured, then copied into storage of exactly that size.
  void aggiungiBlocco(const core::Tracciato& t, const char* dati, qint64 n);
  void riserva(qint64 record);
  // Back to no rows at all, for a fresh read.
  void svuota();
  // Ends a fill: the rows added since the last call are shown.
  void fine();
  qint64 righe() const override { return righe_; }
  QByteArrayView cella(qint64 r, int c) const override;
  void riga(qint64 r, QByteArrayView* celle, int colonne) const override;
  // Cell text as the grid shows it; column 0 is the row number.
  QString testo(int r, int c) const;

 private:
  std::vector<ColonnaEsportazione> colonne_;
  // The cells' bytes a scanned block at a time, so nothing is copied again
  // as the grid grows; each cell's end within its block.
  std::vector<QByteArray> blocchi_;
  std::vector<qint64> primaRiga_;  // the first row of each block
  // Grown without zeroing: every end is written as its cell is stored.
  template <class T>
  struct SenzaZeri : std::allocator<T> {
    template <class U>
    struct rebind {
      using other = SenzaZeri<U>;
    };
    template <class U>
    void construct(U* p) noexcept {
      ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... A>
    void construct(U* p, A&&... a) {
      ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
  };
  std::vector<quint32, SenzaZeri<quint32>> fini_;
  mutable size_t bloccoLetto_ = 0;  // the block of the last cell read
  size_t blocco(qint64 r) const;     // the block that holds row r (0 <= r < righe_)
  std::unordered_map<qint64, QByteArray> modificate_;  // retyped cells, by row * columns + column
  qint64 righe_ = 0;
  qint64 vuote_ = 0;  // design rows at the end, without a number
  int mostrate_ = 0;
};

class SchermoEsportazione : public Form {
  Q_OBJECT
 public:
  SchermoEsportazione(QWidget* owner, DescrizioneEsportazione d);

  QTableView* grdRecords;
  Comando* cmdEsporta;
  Comando* cmdGuida;
  Comando* cmdEsci;
  QLabel* panInfo;
  ModelloGriglia* griglia() const { return modello_; }

  void cmdEsportaClick();
  void cmdGuidaClick();
  void cmdEsciClick();

 protected:
  void FormShow() override;

 private:
  // Fills the grid from the archive; the notice of a failed read, or "".
  QString leggi();
  DescrizioneEsportazione d_;
  ModelloGriglia* modello_;
  bool letturaFallita_ = false;  // the grid does not hold the archive in full
};

inline const QString kDomandaEsporta = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede presenti in "
    "archivio.\r\n\r\nSi vuole esportare i dati adesso?");
inline const QString kDomandaApri = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
inline const QString kErroreEsporta = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel non sia già "
    "aperto.");

}  // namespace ui
