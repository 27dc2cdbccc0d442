#include "core/Errori.h"

namespace core {

namespace {

std::string Descrizione(const NomeNonAdatto& n) {
  static const char* const kCosa[] = {"e' una pipe",
                                      "e' un dispositivo",
                                      "e' un socket",
                                      "collegamento senza destinazione",
                                      "collegamenti in cerchio",
                                      "troppi collegamenti di seguito"};
  return std::string(kCosa[int(n.motivo)]) + ": " + n.path.toStdString();
}

}  // namespace

ErroreFileNonAdatto::ErroreFileNonAdatto(const NomeNonAdatto& n) : ErroreFile(Descrizione(n)), NomeNonAdatto(n) {}

ErroreArchivioNonAdatto::ErroreArchivioNonAdatto(const NomeNonAdatto& n)
    : ErroreArchivio(Descrizione(n)), NomeNonAdatto(n) {}

QString AvvisoNomeNonAdatto(const NomeNonAdatto& n) {
  const QString a = QStringLiteral("Attenzione: ");
  const QString nonApre = QStringLiteral(": il programma non può né leggerlo né salvarlo.\n\r\n\r");
  // A name that is not a file: whatever it is goes, and the file, if a copy
  // of it is kept, comes back in its place.
  auto altro = [&](const QString& cosa, const QString& perche) {
    return a + QStringLiteral("il file ") + n.path + QStringLiteral(" non è un file normale ma ") + cosa + perche +
           QStringLiteral(".\n\r\n\rRinominare o eliminare ") + n.path +
           QStringLiteral(" (se si possiede una copia di sicurezza del file, rimetterla al suo posto).");
  };
  switch (n.motivo) {
    case Inadatto::Pipe:
      return altro(QStringLiteral("una pipe con nome"),
                   QStringLiteral(": il programma non la apre, perché resterebbe in attesa senza fine"));
    case Inadatto::Dispositivo:
      return altro(QStringLiteral("un dispositivo"), QStringLiteral(": il programma non lo apre"));
    case Inadatto::Socket:
      return altro(QStringLiteral("un socket"), QStringLiteral(": il programma non lo apre"));
    case Inadatto::CollegamentoInterrotto:
      return a + QStringLiteral("il file ") + n.path + QStringLiteral(" è un collegamento al file ") + n.fine +
             QStringLiteral(", che non esiste") + nonApre + QStringLiteral("Ripristinare il file ") + n.fine +
             QStringLiteral(" (ad esempio collegando l'unità su cui si trova), oppure eliminare il collegamento.");
    case Inadatto::Anello:
      return a + QStringLiteral("il percorso ") + n.path +
             QStringLiteral(" passa per collegamenti che rimandano l'uno all'altro in cerchio, senza mai arrivare a "
                            "un file") +
             nonApre + QStringLiteral("Correggere il collegamento perché rimandi al file, oppure eliminarlo.");
    case Inadatto::CatenaLunga:
      return a + QStringLiteral("il percorso ") + n.path +
             QStringLiteral(" passa per più collegamenti di seguito di quanti il sistema ne segua (40)") + nonApre +
             QStringLiteral("Far rimandare il collegamento direttamente al file, oppure eliminarlo.");
  }
  return a + n.path;
}

QString AvvisoErrore(const std::exception& e, const QString& accesso) {
  if (dynamic_cast<const InUsoAltraCopia*>(&e)) return kFileInUso;
  if (const NomeNonAdatto* n = NomeRifiutato(e)) return AvvisoNomeNonAdatto(*n);
  return accesso;
}

}  // namespace core
