// Every field whose content has a known widest form shows all of it, at the
// field's own font, on every screen that has one, start-up instance or made
// for one use, at the smallest screen the program is used on (1366 x 768).
// The offscreen platform draws with the fonts fontconfig gives a desktop, so
// the widths measured here are the ones a user sees.
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <functional>
#include <vector>

#include "app/Istanze.h"
#include "articles/Giacenza.h"
#include "articles/Magazzino.h"
#include "ddt/DDT.h"
#include "ddt/Numerazione.h"
#include "documents/ImportaMagazzinoDoc.h"
#include "invoices/Fatture.h"
#include "invoices/ImportaMagazzinoFat.h"
#include "invoices/NumerazioneFat.h"
#include "movements/Carichi.h"
#include "movements/ImportaMagazzino.h"
#include "registries/Clienti.h"
#include "shell/Carta.h"
#include "shell/CodFisc.h"
#include "shell/Iban.h"
#include "shell/PartitaIva.h"
#include "support/Support.h"
#include "ui/Caratteri.h"
#include "ui/Controlli.h"
#include "ui/Form.h"

namespace {

// The widest texts of each form in the faces in use (their digits all have
// one width; W and M are the widest capitals).
QString Cifre(int n) { return QString(n, QLatin1Char('8')); }
// Digits stand in wherever the content is numeric. Their advances are equal, so only the count
// matters and eleven eights measure like any other eleven digits.
const QString kPartitaIva = Cifre(11);
// Surname and name letters, year, month letter, day, place letter (A to M,
// or Z), place number, check letter.
const QString kCodiceFiscale = QStringLiteral("WWWWWW88M88M888W");
const QString kCap = Cifre(5);
// Punctuation has an advance of its own, so dates and amounts are spelled out with their slashes
// and commas instead of being measured as a plain run of digits.
const QString kData = QStringLiteral("88/88/8888");
const QString kAnno = Cifre(4);
// An Italian IBAN: country code, two check digits, one check letter, then bank, branch and
// account, taken here as digits. The one free letter is a wide capital.
const QString kIban = QStringLiteral("IT88M8888888888888888888888");
// Seven digits, the comma and two decimals make ten characters.
const QString kImporto10 = QStringLiteral("9999999,99");  // an amount the documents compute, at their capacity
// A discount can reach three integer digits, while the VAT rate below stops at two, so the two
// percentages are separate constants with different widths.
const QString kPercentuale = QStringLiteral("100,00");
const QString kAliquota = QStringLiteral("99,99");

// The widest two-letter code depends on the face and weight, so it is worked out for the font
// passed in and can't be a constant like the texts above.
QString ProvinciaPiuLarga(const QFont& f) {
  const QFontMetricsF m(f);
  QString piuLarga;
  // An empty string has an advance of 0, so the first code replaces it at once. The strict
  // comparison keeps the earlier of two codes with equal width.
  for (const QString& p : ui::kProvince)
    if (m.horizontalAdvance(p) > m.horizontalAdvance(piuLarga)) piuLarga = p;
  return piuLarga;
}

// One row of a screen's list: a control looked up by its object name and the text that has to fit
// in it. An empty text is a marker, not a request to measure nothing: the loop replaces it with
// the widest province code for that control's own font.
struct Campo {
  QString nome;      // objectName of an edit, of an editable combo or of a label
  QString contenuto;  // empty: the widest province code
};

// One screen to measure. The function is called when the loop reaches the row, so the global
// instances it reads must exist by then, not when the table is built. The name also decides
// ownership: the suffix " per uso" tells the loop to delete the form after measuring it.
struct Schermo {
  const char* nome;
  std::function<ui::Form*()> forma;  // the start-up instance, or a screen made as its caller makes it
  std::vector<Campo> campi;
};

// The room QLineEdit gives its text: the style's contents rectangle less the
// text margins and its own 2 pixels a side. The text shows whole, without
// scrolling, when its rounded advance and the cursor's pixel fit there.
void DeveEntrare(QLineEdit* e, const QString& t, const std::string& dove) {
  // QLineEdit keeps its own initStyleOption protected, so the same option is filled in by hand.
  // The frame width has to follow hasFrame(): a frameless edit passes 0 and gets more room, and a
  // fixed value would measure it too narrow.
  QStyleOptionFrame opt;
  opt.initFrom(e);
  opt.rect = e->rect();
  opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
  opt.midLineWidth = 0;
  opt.state |= QStyle::State_Sunken;
  if (e->isReadOnly()) opt.state |= QStyle::State_ReadOnly;
  const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).marginsRemoved(e->textMargins());
  // With a contents rectangle 84 pixels wide the room is 80. An advance of 78.6 rounds to 79, and
  // the cursor's pixel makes 80, which fits; an advance of 79.5 rounds to 80 and needs 81, which
  // fails.
  const int spazio = r.width() - 2 * 2;
  const int usato = qRound(QFontMetricsF(e->font()).horizontalAdvance(t)) + 1;
  EXPECT_LE(usato, spazio) << dove << " \"" << t.toStdString() << "\" in " << e->width() << " pixels";
}

// A label has no cursor and can't scroll, so no pixel is added, but the advance is rounded up:
// 30.1 pixels of text need 31. The contents rectangle already leaves out the frame; the label's
// margin is taken off separately, once for each side.
void DeveEntrare(QLabel* l, const QString& t, const std::string& dove) {
  const int spazio = l->contentsRect().width() - 2 * l->margin();
  const int usato = qCeil(QFontMetricsF(l->font()).horizontalAdvance(t));
  EXPECT_LE(usato, spazio) << dove << " \"" << t.toStdString() << "\" in " << l->width() << " pixels";
}

// The header, the thirty rows and the totals of a document editor.
std::vector<Campo> CampiDocumento() {
  std::vector<Campo> c;
  // The two parties of the document have the same four controls, told apart by the suffix:
  // txtIvaDitta and txtIvaCliente, for example.
  for (const char* s : {"Ditta", "Cliente"}) {
    const QString x = QLatin1String(s);
    c.push_back({"txtIva" + x, kPartitaIva});
    c.push_back({"txtCodFisc" + x, kCodiceFiscale});
    c.push_back({"txtCap" + x, kCap});
    // No text given: the province marker.
    c.push_back({"txtProv" + x, {}});
  }
  c.push_back({"txtNumFatt", Cifre(10)});
  c.push_back({"txtData", kData});
  c.push_back({"txtIban", kIban});
  c.push_back({"txtPercIva", kAliquota});
  for (int k = 1; k <= 30; ++k) {
    // The row number is padded to two digits to match the object names: 7 gives txtQuant07 and 30
    // gives txtQuant30. A name that matches no control stops the test at the look-up, so a renamed
    // or missing row can't go unmeasured.
    const QString nn = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
    c.push_back({"txtQuant" + nn, Cifre(6)});
    c.push_back({"txtPrezzo" + nn, Cifre(10)});
    c.push_back({"txtPercSconto" + nn, kPercentuale});
    c.push_back({"txtImporto" + nn, kImporto10});
  }
  // The totals are held to the same ten-character amount as the row amounts.
  for (const char* t : {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"})
    c.push_back({QLatin1String(t), kImporto10});
  return c;
}

// Shared by the loading and unloading screens, which use the same object names for these fields.
std::vector<Campo> CampiMovimento() {
  return {{"txtDataDoc", kData}, {"txtData", kData}, {"txtCostoUni", Cifre(15)}, {"txtQuant", Cifre(15)},
          {"txtCostoTot", Cifre(15)}};
}

// The fields that customers and suppliers have in common. The customer screen extends a copy of
// this list with its personal data. The card's expiry has a month and a year, so it is seven
// characters, not the ten of a full date.
std::vector<Campo> CampiAnagrafica() {
  return {{"txtProvRes", {}},          {"txtCapRes", kCap},     {"txtCodFisc", kCodiceFiscale},
          {"txtCarta", Cifre(19)},     {"txtScadeCarta", "88/8888"}, {"txtPartitaIva", kPartitaIva},
          {"txtIban", kIban}};
}

// Takes the look-up name from the class itself, so renaming the class can't leave a stale string
// here. T must declare Q_OBJECT: otherwise staticMetaObject is inherited and the look-up would ask
// for the base class's name. The search runs when the returned function is called.
template <class T>
std::function<ui::Form*()> Avvio() {
  return [] { return ui::istanza(QString::fromLatin1(T::staticMetaObject.className())); };
}

class TestiInteri : public zt::ScreenTest {
 protected:
  // The instances go before the base fixture is taken down. Each test creates its own set, so the
  // sizes and window states one test changes don't reach the next. This also runs when an ASSERT
  // has ended the test early.
  void TearDown() override {
    app::DistruggiIstanze();
    zt::ScreenTest::TearDown();
  }
};

// Runs through a table of screens: get the form, give it the least size if it is maximised, show
// it, then find each listed control and compare the width of its widest text with the room it has.
TEST_F(TestiInteri, EveryFieldOfKnownWidthShowsItsWidestContentWhole) {
  // The faces the screens use are there, or every width below means nothing.
  for (ui::Famiglia f : {ui::Famiglia::Verdana, ui::Famiglia::Tahoma, ui::Famiglia::CourierNew, ui::Famiglia::Arial,
                         ui::Famiglia::ArialNarrow})
    ASSERT_TRUE(QFontDatabase::hasFamily(ui::FacciaSchermo(f))) << ui::FacciaSchermo(f).toStdString();

  app::CreaIstanze();
  std::vector<Campo> cliente = CampiAnagrafica();
  // The element type is written out because a loop over nested braces has nothing to deduce it
  // from.
  for (Campo c : std::initializer_list<Campo>{{"txtProvNasc", {}},
                                              {"txtDataNasc", kData},
                                              {"txtDataRil", kData},
                                              {"txtDataSca", kData},
                                              {"txtSesso", "M"},
                                              {"txtCodiceDest", "WWWWWWW"}})
    cliente.push_back(c);
  const std::vector<Campo> anno{{"txtAnno", kAnno}};
  const std::vector<Campo> lavoro{{"txtAnnoLavoro", kAnno}, {"txtAnnoRiepLavoro", kAnno}};
  const std::vector<Campo> quantita{{"txtQuant", Cifre(6)}};
  const std::vector<Campo> inizio{{"txtInizio", Cifre(5)}};
  // A screen that is used both ways has two rows, one for the start-up instance and one built with
  // an owner, so that a constructor path giving a different font or width is measured too.
  const std::vector<Schermo> schermi{
      {"TfrmDDT", Avvio<TfrmDDT>(), CampiDocumento()},
      {"TfrmFatture", Avvio<TfrmFatture>(), CampiDocumento()},
      {"TfrmClienti", Avvio<TfrmClienti>(), cliente},
      {"TfrmFornitori", [] { return ui::istanza("TfrmFornitori"); }, CampiAnagrafica()},
      {"TfrmMagazzino", Avvio<TfrmMagazzino>(),
       {{"txtGiacenza", Cifre(15)}, {"txtSottoscorta", Cifre(15)}, {"txtCosto", Cifre(15)},
        {"txtValore", Cifre(15)}, {"txtPrezzo", Cifre(15)}, {"txtPercIva", Cifre(2)},
        {"txtPrezzo_con_Iva", Cifre(15)}}},
      {"TfrmCarichi", [] { return ui::istanza("TfrmCarichi"); }, CampiMovimento()},
      {"TfrmScarichi", [] { return ui::istanza("TfrmScarichi"); }, CampiMovimento()},
      {"TfrmCodFisc", Avvio<TfrmCodFisc>(), {{"txtCodFisc", kCodiceFiscale}}},
      {"TfrmPartitaIva", Avvio<TfrmPartitaIva>(), {{"txtPartitaIva", kPartitaIva}}},
      {"TfrmIban", Avvio<TfrmIban>(), {{"txtIban", kIban}}},
      {"TfrmCarta", Avvio<TfrmCarta>(), {{"txtNumero", Cifre(19)}}},
      {"TfrmMenuCarico", [] { return ui::istanza("TfrmMenuCarico"); }, lavoro},
      {"TfrmMenuScarico", [] { return ui::istanza("TfrmMenuScarico"); }, lavoro},
      {"TfrmMenuDDT", [] { return ui::istanza("TfrmMenuDDT"); }, {{"txtAnnoPreventivi", kAnno}}},
      {"TfrmMenuFatture", [] { return ui::istanza("TfrmMenuFatture"); }, {{"txtAnnoFatture", kAnno}}},
      {"TfrmStatistiche", [] { return ui::istanza("TfrmStatistiche"); }, anno},
      {"TfrmImportaDDT", [] { return ui::istanza("TfrmImportaDDT"); }, anno},
      {"TfrmMenuRiepilogoCarico", [] { return ui::istanza("TfrmMenuRiepilogoCarico"); }, anno},
      {"TfrmMenuRiepilogoScarico", [] { return ui::istanza("TfrmMenuRiepilogoScarico"); }, anno},
      {"TfrmRiepMensile", [] { return ui::istanza("TfrmRiepMensile"); }, {{"lblAnno", kAnno}}},
      {"TfrmRiepTrimestrale", [] { return ui::istanza("TfrmRiepTrimestrale"); }, {{"lblAnno", kAnno}}},
      {"TfrmNumerazione", Avvio<TfrmNumerazione>(), inizio},
      {"TfrmNumerazioneFat", Avvio<TfrmNumerazioneFat>(), inizio},
      {"TfrmImportaMagazzino", Avvio<TfrmImportaMagazzino>(), quantita},
      {"TfrmImportaMagazzinoSca", Avvio<TfrmImportaMagazzinoSca>(), quantita},
      {"TfrmImportaMagazzinoDoc", Avvio<TfrmImportaMagazzinoDoc>(), quantita},
      {"TfrmImportaMagazzinoFat", Avvio<TfrmImportaMagazzinoFat>(), quantita},
      // Made for one use, with the caller as owner, as the editors make them.
      {"TfrmPartitaIva per uso", [] { return new TfrmPartitaIva(frmClienti); }, {{"txtPartitaIva", kPartitaIva}}},
      {"TfrmCodFisc per uso", [] { return new TfrmCodFisc(frmDDT); }, {{"txtCodFisc", kCodiceFiscale}}},
      {"TfrmIban per uso", [] { return new TfrmIban(frmClienti); }, {{"txtIban", kIban}}},
      {"TfrmCarta per uso", [] { return new TfrmCarta(frmClienti); }, {{"txtNumero", Cifre(19)}}},
      {"TfrmNumerazione per uso", [] { return new TfrmNumerazione(frmDDT); }, inizio},
      {"TfrmImportaMagazzinoDoc per uso", [] { return new TfrmImportaMagazzinoDoc(frmDDT); }, quantita},
      {"TfrmImportaMagazzinoFat per uso", [] { return new TfrmImportaMagazzinoFat(frmFatture); }, quantita},
      {"TfrmImportaMagazzino per uso", [] { return new TfrmImportaMagazzino(frmCarichi); }, quantita},
  };
  // The faces accepted for a measured field. Arial has to be installed, as checked above, but is
  // not among them, so a field drawn in it fails.
  const QStringList facce{ui::FacciaSchermo(ui::Famiglia::Verdana), ui::FacciaSchermo(ui::Famiglia::Tahoma),
                          ui::FacciaSchermo(ui::Famiglia::CourierNew), ui::FacciaSchermo(ui::Famiglia::ArialNarrow)};
  for (const Schermo& s : schermi) {
    // For a " per uso" row this call constructs the form; for the others it looks up an instance
    // that stays alive after the loop.
    ui::Form* f = s.forma();
    ASSERT_NE(f, nullptr) << s.nome;
    // A maximised screen gets the least screen a user has, less a title bar
    // (the offscreen screen is smaller).
    if (f->windowState() & Qt::WindowMaximized) {
      // The maximised state is cleared before the size is set, so that the form takes the given
      // rectangle. Starting at 24 with a height of 744 it ends at 768, the full height of the
      // least screen.
      f->setWindowState(Qt::WindowNoState);
      f->setGeometry(0, 24, 1366, 744);
    }
    // Fonts are polished and layouts settled through showing and through queued events, so widths
    // read before the loop has turned could be those of an unfinished layout.
    f->show();
    QApplication::processEvents();
    QApplication::processEvents();
    for (const Campo& c : s.campi) {
      const std::string dove = std::string(s.nome) + "." + c.nome.toStdString();
      QWidget* w = f->findChild<QWidget*>(c.nome);
      ASSERT_NE(w, nullptr) << dove;
      // The text of a combo is drawn in its inner edit, which is narrower than the combo by the
      // drop-down button. A combo that isn't editable has no such edit, so one listed in the table
      // must be editable.
      if (auto* combo = qobject_cast<QComboBox*>(w)) w = combo->lineEdit();
      // QFontInfo reports the face really used, not the one asked for, so a silent substitution
      // shows up here instead of as a misleading width.
      EXPECT_TRUE(facce.contains(QFontInfo(w->font()).family())) << dove << " " << QFontInfo(w->font()).family().toStdString();
      // Chosen after the switch to the inner edit, so the province is the widest one in the font
      // that draws it.
      const QString t = c.contenuto.isEmpty() ? ProvinciaPiuLarga(w->font()) : c.contenuto;
      if (auto* e = qobject_cast<QLineEdit*>(w))
        DeveEntrare(e, t, dove);
      else if (auto* l = qobject_cast<QLabel*>(w))
        DeveEntrare(l, t, dove);
      else
        ADD_FAILURE() << dove << " is neither an edit nor a label";
    }
    f->hide();
    // Forms made for one use are deleted here, so they don't pile up under their owners while
    // later rows are measured. Start-up instances are only hidden: other rows still use some of
    // them as owners.
    if (QString::fromLatin1(s.nome).endsWith(QLatin1String(" per uso"))) delete f;
  }
}

// Screen texts have the sizes the screens give, in pixels, and no screen
// text anywhere is sized in points.
TEST_F(TestiInteri, ScreenTextsAreSizedInPixels) {
  app::CreaIstanze();
  using ui::Famiglia;
  // One expectation: the screen's look-up name, the control's object name, and the face, pixel
  // size and weight it must end up with.
  struct Atteso {
    const char* schermo;
    const char* controllo;
    Famiglia famiglia;
    int pixel;
    bool grassetto;
  };
  const Atteso attesi[] = {
      {"TfrmPassword", "txtPassword", Famiglia::Verdana, 14, true},
      {"TfrmGuida", "lblTitolo", Famiglia::Arial, 16, true},
      {"TfrmGuida", "txtGuida", Famiglia::Verdana, 12, true},
      {"TfrmGuida", "lnkWeb", Famiglia::Tahoma, 14, false},
      {"TfrmDDT", "txtIvaCliente", Famiglia::Verdana, 12, true},
      {"TfrmDDT", "txtProvCliente_edit", Famiglia::Verdana, 12, true},
      {"TfrmDDT", "txtQuant01", Famiglia::Verdana, 12, true},
      {"TfrmDDT", "lblNum01", Famiglia::Verdana, 12, true},
      {"TfrmDDT", "panInfo", Famiglia::Tahoma, 12, false},
      {"TfrmFatture", "txtCodFiscCliente", Famiglia::Verdana, 12, true},
      {"TfrmDDT", "txtIban", Famiglia::ArialNarrow, 12, true},
      {"TfrmFatture", "txtIban", Famiglia::ArialNarrow, 12, true},
      {"TfrmMenuDDT", "intAnnoPreventivi", Famiglia::Verdana, 12, true},
      {"TfrmMenuDDT", "titAnnoPreventivi", Famiglia::Verdana, 20, true},
      {"TfrmMenuDDT", "txtAnnoPreventivi", Famiglia::Verdana, 14, true},
      {"TfrmMenuDDT", "lnkWeb", Famiglia::Tahoma, 13, false},
      {"TfrmMenuFatture", "txtAnnoFatture", Famiglia::Verdana, 14, true},
      {"TfrmStatistiche", "txtAnno", Famiglia::Verdana, 28, true},
      {"TfrmStatistiche", "lblTitolo", Famiglia::Verdana, 20, true},
      {"TfrmStatistiche", "panInfo", Famiglia::Tahoma, 12, false},
      {"TfrmCarichi", "txtCodice", Famiglia::Verdana, 12, true},
      {"TfrmNumerazione", "txtInizio", Famiglia::Verdana, 12, true},
      {"TfrmTrovaMagazzino", "lstRecords", Famiglia::CourierNew, 12, false},
      {"TfrmImportaMagazzinoDoc", "lstRecords", Famiglia::CourierNew, 12, false},
  };
  for (const Atteso& a : attesi) {
    const std::string dove = std::string(a.schermo) + "." + a.controllo;
    ui::Form* f = ui::istanza(QLatin1String(a.schermo));
    ASSERT_NE(f, nullptr) << dove;
    auto* w = f->findChild<QWidget*>(QLatin1String(a.controllo));
    ASSERT_NE(w, nullptr) << dove;
    // These forms have not been shown, and a widget may get its final font only when it is
    // polished. Without this call the font read could be the one from before the style was
    // applied.
    w->ensurePolished();
    const QFontInfo i(w->font());
    EXPECT_EQ(i.family(), ui::FacciaSchermo(a.famiglia)) << dove;
    // Read from the font and not from QFontInfo, which gives a pixel size for a font set in points
    // too. QFont returns -1 in that case, so the comparison catches it.
    EXPECT_EQ(w->font().pixelSize(), a.pixel) << dove;
    EXPECT_EQ(i.bold(), a.grassetto) << dove;
  }
  for (QWidget* finestra : QApplication::topLevelWidgets()) {
    // Qt's list can also hold top-level widgets that aren't screens of the program; those are left
    // out.
    if (!qobject_cast<ui::Form*>(finestra)) continue;
    finestra->ensurePolished();
    for (QWidget* w : finestra->findChildren<QWidget*>()) {
      w->ensurePolished();
      // A font sized in points gives -1 here.
      EXPECT_GT(w->font().pixelSize(), 0) << finestra->metaObject()->className() << "." << w->objectName().toStdString();
    }
  }
}

// The hint bar of a document editor shows each control's hint whole at the
// least screen.
TEST_F(TestiInteri, DocumentHintBarsShowEveryHintWhole) {
  app::CreaIstanze();
  // The two editors are handled through their common base; the list's type is spelled out because
  // the two pointers have different types.
  for (documents::FormDocumento* f : std::initializer_list<documents::FormDocumento*>{frmDDT, frmFatture}) {
    f->setWindowState(Qt::WindowNoState);
    f->setGeometry(0, 24, 1366, 744);
    f->show();
    QApplication::processEvents();
    int viste = 0;
    for (QWidget* w : f->findChildren<QWidget*>()) {
      // Visibility includes that of the parents, so controls on a hidden page are skipped. It is
      // also why the form is shown first.
      if (!w->isVisible()) continue;
      // Emptied before each control, or the hint of the previous one would be measured again for a
      // control that has none.
      f->panInfo->clear();
      zt::sopra(w);
      const QString t = f->panInfo->text();
      if (t.isEmpty()) continue;
      ++viste;
      // Lets any new layout caused by the text finish before the bar's width is read.
      QApplication::processEvents();
      const int usato = qCeil(QFontMetricsF(f->panInfo->font()).horizontalAdvance(t));
      EXPECT_LE(usato, f->panInfo->contentsRect().width())
          << f->metaObject()->className() << "." << w->objectName().toStdString() << ": " << t.toStdString();
    }
    // Keeps the test from passing with nothing measured: if hints stopped appearing, the loop
    // would skip every control and no width would be compared.
    EXPECT_GT(viste, 20) << f->metaObject()->className();
    f->hide();
  }
}

}  // namespace
