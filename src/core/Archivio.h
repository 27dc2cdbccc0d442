#pragma once
// Record files: fixed-size records back to back, every field a length byte and
// its capacity in Windows-1252 bytes. One layout table per record type.
#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace core {

// One entry of a layout table: a field, or a series of `serie` fields of one
// capacity whose names carry two digits (nome01, nome02, ...: Quant01...Quant30).
struct VoceTracciato {
  const char* nome;
  int capacita;
  int serie = 0;  // 0: a single field
};
constexpr VoceTracciato Serie(const char* nome, int n, int capacita) { return {nome, capacita, n}; }

// What a table declares, so the layout's header can check it at compile time.
constexpr int NumeroCampiDi(std::span<const VoceTracciato> voci) {
  int n = 0;
  for (const auto& v : voci) n += v.serie > 0 ? v.serie : 1;
  return n;
}
// Every field takes its length byte and its capacity.
constexpr int DimensioneDi(std::span<const VoceTracciato> voci) {
  int d = 0;
  for (const auto& v : voci) d += (v.serie > 0 ? v.serie : 1) * (v.capacita + 1);
  return d;
}

class Tracciato {
 public:
  Tracciato(std::initializer_list<VoceTracciato> voci) : Tracciato(std::span<const VoceTracciato>(voci)) {}
  explicit Tracciato(std::span<const VoceTracciato> voci);
  int dimensione() const { return dimensione_; }
  int numeroCampi() const { return int(campi_.size()); }
  int offset(int i) const { return campi_[size_t(i)].offset; }
  int capacita(int i) const { return campi_[size_t(i)].capacita; }
  const char* nome(int i) const { return campi_[size_t(i)].nome.c_str(); }
  // -1 when no field has that name.
  int indice(const char* nome) const;
  // The k-th field (from 1) of the series nome; -1 when there is no such element.
  int indice(const char* serie, int k) const;
  // The k-th field (from 1) of a series whose first field is primo.
  static constexpr int elemento(int primo, int k) { return primo + k - 1; }

 private:
  struct Voce {
    std::string nome;
    int capacita;
    int offset;
    int serie;  // the series' length, 0 for a single field
  };
  std::vector<Voce> campi_;
  int dimensione_ = 0;
};

// One record buffer. A new buffer is all zero bytes.
class Scheda {
 public:
  explicit Scheda(const Tracciato& t);
  // bytes must be t.dimensione() long; throws ErroreArchivio otherwise.
  Scheda(const Tracciato& t, QByteArray bytes);
  // The stored text, decoded and trimmed; a length byte above the capacity reads as the capacity.
  QString leggi(int campo) const;
  // Trims, converts to Windows-1252 ("?" for what it cannot hold) and cuts to the capacity.
  void scrivi(int campo, const QString& testo);
  // Flags: "Sì" / "No", read as LeggiFlag does (1, 0, -1 for anything else).
  int leggiFlag(int campo) const;
  void scriviFlag(int campo, bool si);
  const QByteArray& bytes() const { return buf_; }
  const Tracciato& tracciato() const { return *t_; }

 private:
  const Tracciato* t_;
  QByteArray buf_;
};

// An open record file. Opening creates a missing file empty and never
// truncates. Every failure throws ErroreArchivio (ErroreArchivioImpedito,
// naming the file, for what the system refused); a name the program does
// not open (core::ApriFile: a pipe, a link to nothing...) throws
// ErroreArchivioNonAdatto at once, and nothing is created. Closed on
// destruction.
class Archivio {
 public:
  Archivio(const QString& path, int dimensioneRecord);
  ~Archivio();
  Archivio(const Archivio&) = delete;
  Archivio& operator=(const Archivio&) = delete;

  qint64 conta() const;                   // file size div record size
  QByteArray leggi(qint64 n) const;       // record n from 0; short read throws
  Scheda leggi(qint64 n, const Tracciato& t) const;
  // One save: writes at n (from 0; n == conta() appends; n beyond that throws
  // and writes nothing) and returns once the system has synced the record
  // (and, for a file this opening made, its folder). A write or sync that
  // fails throws and leaves the file as it was: an append is taken back, a
  // rewrite puts the old record back.
  void scrivi(qint64 n, const QByteArray& record);
  void scrivi(qint64 n, const Scheda& s) { scrivi(n, s.bytes()); }
  // Appends and returns the new record's 1-based number.
  qint64 accoda(const Scheda& s);
  // Closes the file; after a write, a close the system fails throws.
  void chiudi();

  // Holds the file's exclusive write lock while it lives, so that what a
  // write relies on (the record count of an append, a record read to be
  // written back) is not changed meanwhile by another copy of the program.
  // Every write takes it; nested holds share one lock. Throws
  // ErroreArchivioInUso when another copy keeps it beyond a few seconds, and
  // the obstacle when the system refuses the lock for another reason.
  class Blocco {
   public:
    explicit Blocco(Archivio& a);
    ~Blocco();
    Blocco(const Blocco&) = delete;
    Blocco& operator=(const Blocco&) = delete;

   private:
    Archivio& a_;
  };

 private:
  qint64 lunghezza() const;
  // One record at n, whole, or false with errno set.
  bool leggiIn(qint64 n, char* dove) const;
  bool scriviIn(qint64 n, const char* dati);
  bool sincronizza();
  int fd_ = -1;
  // The name every failure names: a descriptor has none.
  QString path_;
  int dimensione_;
  int blocchi_ = 0;       // holds of the lock
  bool creato_ = false;   // this opening made the file, and its folder is not synced yet
  bool scritto_ = false;  // a record was saved through this opening
};

inline const QString kMessaggioArchivio = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
inline const QString kFileNonAccessibile = QStringLiteral("Attenzione: il file di archivio non risulta accessibile.");

}  // namespace core
