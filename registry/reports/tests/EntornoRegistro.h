// The fixture of the registry report forms against the scripted connection: the caller's
// identity, the answers a form's load reads (profile, server date, person types, currencies,
// an issuer's name and emissions), the text copy of a run read back, and the batches sent.
#pragma once

#include <QAction>
#include <QFile>
#include <QStringList>
#include <QTest>
#include <initializer_list>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "foundation/CEREPORT.h"
#include "foundation/CERUTINA.h"
#include "foundation/Globales.h"
#include "foundation/ModUtil_Parametros.h"
#include "platform/ui/BarraHerramientas.h"
#include "registry/reports/FormaRegistro.h"
#include "testing/DocumentosGuionados.h"
#include "testing/EntornoFundacion.h"

namespace pruebas {

// The fields of a printed line: cut by their widths, or built as the layouts build them.
namespace registro {
inline QStringList Campos(const QString& linea, std::initializer_list<int> anchos) {
  QStringList campos;
  int desde = 0;
  for (int ancho : anchos) {
    campos << linea.mid(desde, ancho);
    desde += ancho;
  }
  return campos;
}
inline QString B(int n) { return QString(n, QLatin1Char(' ')); }
inline QString D(const char* texto, int n) { return QString::fromUtf8(texto).rightJustified(n, QLatin1Char(' ')); }
inline QString I(const char* texto, int n) { return QString::fromUtf8(texto).leftJustified(n, QLatin1Char(' ')); }
// The first line holding the text.
inline QString LineaCon(const QStringList& lineas, const QString& texto) {
  for (const QString& l : lineas)
    if (l.contains(texto)) return l;
  return QString();
}
// The names of n result columns.
inline std::vector<std::string> Columnas(int n) {
  std::vector<std::string> c;
  for (int i = 1; i <= n; ++i) c.push_back("c" + std::to_string(i));
  return c;
}
}  // namespace registro

class EntornoRegistro : public EntornoFundacion {
 protected:
  using Filas = std::vector<std::vector<std::string>>;

  void SetUp() override {
    EntornoFundacion::SetUp();
    gLineaComandos = QStringLiteral("-uDIRECTOR -tKTL -eKTL -iBOLSA");
    gNombreEmpresa = QStringLiteral("EMPRESA");
  }
  void TearDown() override {
    CEREPORT::Descargue();
    EntornoFundacion::TearDown();
  }

  void EncolePerfil(const std::string& perfil) { conexion_->EncoleFilas({"perfil"}, {{perfil}}); }
  void EncoleValor(const std::string& valor) { conexion_->EncoleFilas({"c"}, {{valor}}); }
  void EncoleTipos() {
    conexion_->EncoleFilas({"tipo", "descripcion", "formato", "tipo_persona", "nacionalidad", "usable", "largo_minimo", "largo_maximo"},
                           {{"010", "CEDULA DE IDENTIDAD NACIONAL", "0-0000-0000", "F", "L", "1", "9", "9"},
                            {"020", "CEDULA JURIDICA", "0-000-000000", "J", "L", "1", "10", "10"}});
  }
  void EncoleMonedas() {
    conexion_->EncoleFilas({"cod_mon", "des_mon"}, {{"01", "COLONES"}, {"02", "DOLARES  DE  EEUU"}});
  }
  // An issuer's name, its emissions (share issues or funds) and its ISINs.
  void EncoleEmisor(bool fondos) {
    EncoleValor(fondos ? "HORIZONTE FONDOS" : "ALIMENTOS DEL VALLE S.A.");
    if (fondos)
      conexion_->EncoleFilas({"cod_emi", "fec", "negociable", "mon_con", "nem_ins", "num_isi"},
                             {{"HORIZ1    ", "20/05/2019", "S", "0", "PART ", "KTHORI015920"},
                              {"HORIZ2    ", "01/10/2026", "N", "0", "PARTC", "KTHORI020003"}});
    else
      conexion_->EncoleFilas({"cod_emi", "fec", "negociable", "mon_con", "nem_ins", "num_isi"},
                             {{"ALIMS     ", "20/05/2019", "S", "1250000000.00", "ACOM ", "KTALIM015552"},
                              {"ALIMS2    ", "01/10/2026", "N", "499500000.00", "ACOM ", "KTALIM020008"}});
    conexion_->EncoleFilas({"num_isi"}, {{fondos ? "KTHORI015920" : "KTALIM015552"}, {fondos ? "KTHORI020003" : "KTALIM020008"}});
  }
  std::size_t Enviados() const { return conexion_->Lotes().size(); }
  std::string Lote(std::size_t i) const { return conexion_->Lotes().at(i); }
  // The batches sent from the n-th on.
  std::vector<std::string> LotesDesde(std::size_t n) const {
    const auto& lotes = conexion_->Lotes();
    return std::vector<std::string>(lotes.begin() + static_cast<std::ptrdiff_t>(std::min(n, lotes.size())), lotes.end());
  }
  // A toolbar key as the user presses it: the form shown and active with the cursor in `cursor`,
  // the key's button clicked with the mouse.
  static void Clic(FormaRegistro& forma, const char* clave, QWidget* cursor) {
    // Set before the window shows, the cursor lands there as it activates: no box is left on the way.
    cursor->setFocus(Qt::MouseFocusReason);
    forma.show();
    forma.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&forma));
    ASSERT_EQ(forma.focusWidget(), cursor);
    QAction* tecla = forma.Tbar2->Boton(QString::fromLatin1(clave));
    ASSERT_TRUE(tecla);
    QTest::mouseClick(forma.Tbar2->widgetForAction(tecla), Qt::LeftButton);
  }

  // The text copy of a key's run (the key "copia"), read back.
  QString Copia(FormaRegistro& forma) {
    const QString ruta = dir_.filePath(QStringLiteral("copia%1.txt").arg(++archivos_));
    documentos_.Elija(ruta);
    forma.Pulse(QStringLiteral("copia"));
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
  }
  // Its lines without the indent and without the page ends.
  static QStringList Lineas(const QString& texto, int sangria) {
    QStringList lineas;
    for (QString l : texto.split(QStringLiteral("\r\n"))) {
      l.remove(QLatin1Char('\f'));
      lineas << l.mid(sangria);
    }
    return lineas;
  }
  std::vector<QString> Cajas() const { return mensajes_.Textos(); }
  // The boxes shown from the n-th on.
  std::vector<QString> CajasDesde(std::size_t n) const {
    const std::vector<QString> todas = Cajas();
    return std::vector<QString>(todas.begin() + static_cast<std::ptrdiff_t>(std::min(n, todas.size())), todas.end());
  }

  DocumentosGuionados documentos_;
  QTemporaryDir dir_;
  int archivos_ = 0;
};

}  // namespace pruebas
