#include "local/movements/CEOPDEV.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "foundation/ControlesPantalla.h"
#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Transacciones.h"
#include "local/capture/ControlesCaptura.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"

namespace ceopdev_cpp {

constexpr int kAncho = 130;
constexpr int kLimitePagina = 55;

QString Rellene(const QString& linea, int ancho) { return linea.leftJustified(ancho, QLatin1Char(' ')); }

}  // namespace ceopdev_cpp

CEOPDEV::CEOPDEV(const QString& consulta, QWidget* padre) : QDialog(padre), consulta_(consulta) {
  setObjectName(QStringLiteral("CEOPDEV"));
  setWindowTitle(QStringLiteral("Operaciones que contienen títulos devueltos"));
  auto* columna = new QVBoxLayout(this);
  obs = CreeCuadricula(this, "obs", {"No. Operación", "Observaciones"});
  columna->addWidget(obs);
  auto* botones = new QHBoxLayout;
  cmdimprime = ControlesCaptura::Boton(this, "cmdimprime", "imprimir", "Imprimir el informe");
  CmdSalir = ControlesCaptura::Boton(this, "CmdSalir", "salir", "Salir");
  botones->addWidget(cmdimprime), botones->addWidget(CmdSalir);
  columna->addLayout(botones);
  connect(cmdimprime, &QPushButton::clicked, this, [this] { cmdimprime_Click(); });
  connect(CmdSalir, &QPushButton::clicked, this, &QDialog::close);
  Cargue();
}

void CEOPDEV::Cargue() {
  obs->Limpie();
  ModUtil::EjecuteSql(consulta_);
  while (Funciones_Varias::HayFila())
    obs->AgregueFila({Funciones_Varias::DevuelvaColumna(1), Funciones_Varias::DevuelvaColumna(2)});
  ModUtil::CanceleResultados();
}

// Nothing left to print (returns cleared meanwhile) may be left as well.
bool CEOPDEV::PuedeCerrar() {
  if (impreso_ || obs->CantidadFilas() == 0) return true;
  plataforma::Beep();
  plataforma::Beep();
  plataforma::MsgBox(
      QStringLiteral(" Para poder modificar los títulos devueltos, debe imprimir el reporte de devoluciones ! "),
      plataforma::vbQuestion, QStringLiteral("Sistema de Entrega de Títulos Valores ( DORUN ) "));
  return false;
}

void CEOPDEV::closeEvent(QCloseEvent* evento) {
  if (PuedeCerrar())
    QDialog::closeEvent(evento);
  else
    evento->ignore();
}

void CEOPDEV::reject() {
  if (PuedeCerrar()) QDialog::reject();
}

void CEOPDEV::cmdimprime_Click() {
  if (obs->CantidadFilas() == 0) return;
  ModUtil::EjecuteSql(QStringLiteral("select convert(char(10),getdate(),103),convert(char(27),getdate(),109)"));
  if (Funciones_Varias::HayFila()) {
    fecha_ = Funciones_Varias::DevuelvaColumna(1);
    hora_ = CERUTINA::HoraEstilo109(Funciones_Varias::DevuelvaColumna(2));
  }
  ModUtil::CanceleResultados();
  CorridaClasica corrida(QStringLiteral("IMPRESORA"));
  corrida.ContadorPaginas = &pagina_;
  corrida.ContadorLineas = &lineas_;
  const bool bien = corrida.Ejecute([&] {
    corrida.PrepareImpresora();
    Imprima(corrida);
    corrida.Termine();
  });
  if (!bien || !LimpieDevoluciones()) return;
  impreso_ = true;
  accept();
}

void CEOPDEV::Imprima(CorridaClasica& corrida) {
  pagina_ = 0;
  lineas_ = 70;
  gAnchoInforme = ceopdev_cpp::kAncho;
  for (int fila = 0; fila < obs->CantidadFilas(); ++fila) {
    if (lineas_ > ceopdev_cpp::kLimitePagina) ImprimaEncabezado(corrida);
    QString linea = obs->Texto(fila, 0) + QStringLiteral("    ");
    corrida.Escriba(ceopdev_cpp::Rellene(ceopdev_cpp::Rellene(linea, 44) + obs->Texto(fila, 1), ceopdev_cpp::kAncho));
  }
}

void CEOPDEV::ImprimaEncabezado(CorridaClasica& corrida) {
  if (pagina_ > 0) corrida.Escriba(QString(CERUTINA::kSaltoPagina));
  ++pagina_;
  const QString blancos(110, QLatin1Char(' '));
  const QString raya(ceopdev_cpp::kAncho, QLatin1Char('_'));
  for (const QString& linea : {
           QString(54, QLatin1Char(' ')) + QStringLiteral("Sistema de Custodia"),
           QStringLiteral("Quadris Sentoria S.A.             OPERACIONES   CON   TITULOS   DEVUELTOS                        "
                          "Fecha  :  ") + fecha_,
           blancos + QStringLiteral("Hora   : ") + hora_,
           blancos + QStringLiteral("Página : ") + ModUtil::FormateeConMascara(QString::number(pagina_), QStringLiteral("##0")),
           raya,
           QStringLiteral("  Número Operación                          M O T I V O   D E   D E V O L U C I O N"),
           raya})
    corrida.Escriba(ceopdev_cpp::Rellene(linea, ceopdev_cpp::kAncho));
  lineas_ = 7;
}

// The two updates carry the query's own tables and conditions: its text from the first "from".
bool CEOPDEV::LimpieDevoluciones() {
  const QString desde = consulta_.mid(consulta_.indexOf(QStringLiteral("from")));
  const auto r = ModUtil::EjecuteTodoONada(
      {QStringLiteral("update marbo..CETITULO set num_lot = '0000000000',num_ent='0000000000',con_dev = '000' ") + desde,
       QStringLiteral("update marbo..CEDETITU set ind_dev = 'N' ") + desde});
  return r.confirmado;
}
