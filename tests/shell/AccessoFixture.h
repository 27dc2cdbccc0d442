#pragma once
// The start-up instances of login, password change and launcher, fresh for
// each test, with the program's end recorded instead of carried out.
#include <QApplication>
#include <QWidget>

#include "core/Crypt.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Comuni.h"
#include "shell/Password.h"
#include "support/Support.h"

class AccessoTest : public zt::ScreenTest {
 protected:
  int fini = 0;  // requests to end the program

  void SetUp() override {
    zt::ScreenTest::SetUp();
    shell::ImpostaTermina([this] { ++fini; });
    frmPassword = new TfrmPassword;
    frmAvvio = new TfrmAvvio;
    frmCambiaPassword = new TfrmCambiaPassword;
    ui::registraIstanza("TfrmPassword", frmPassword);
    ui::registraIstanza("TfrmAvvio", frmAvvio);
    ui::registraIstanza("TfrmCambiaPassword", frmCambiaPassword);
  }

  void TearDown() override {
    for (const char* c : {"TfrmPassword", "TfrmAvvio", "TfrmCambiaPassword"}) ui::registraIstanza(c, nullptr);
    delete frmCambiaPassword;
    delete frmAvvio;
    delete frmPassword;
    frmCambiaPassword = nullptr;
    frmAvvio = nullptr;
    frmPassword = nullptr;
    shell::ImpostaTermina(nullptr);
    zt::ScreenTest::TearDown();
  }

  // unins000.dll as the installation lays it out, holding the given password.
  static QByteArray FilePassword(const QString& password) {
    return "[Accesso]\r\nValore=" + core::CryptEncode(password).toLatin1() + "\r\n";
  }

  void MostraLogin() {
    frmPassword->show();
    QApplication::processEvents();
  }

  static bool HaFuoco(QWidget* w) { return w->isVisible() && w->window()->focusWidget() == w; }
};
