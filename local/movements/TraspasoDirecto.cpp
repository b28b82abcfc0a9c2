#include "local/movements/TraspasoDirecto.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QLineEdit>
#include <utility>

#include "foundation/CERUTINA.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Transacciones.h"
#include "foundation/ObjetoGeneral.h"
#include "local/capture/ControlesCaptura.h"
#include "local/movements/CodigosRetorno.h"
#include "local/movements/ControlesOrden.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Cuadricula.h"
#include "picklists/ConVal_Escoja.h"
#include "platform/ui/Mensajes.h"
#include "shell/CEACCESS.h"
#include "shell/GeUsuMan.h"
#include "shell/GlobalesConsola.h"

namespace TraspasoDirecto {
namespace traspaso_directo_cpp {

const CodigosRetorno& Codigos() {
  static const CodigosRetorno tabla({
    {100, "Operación no se encuentra en custodia"},
    {101, "Operación se encuentra en custodia pero no esta en su cuenta"},
    {102, "No existe horario establecido para el proceso y depositante"},
    {103, "Horario ha finalizado, no se puede realizar más movimiento"},
    {104, "La operación no pertenece al depositante especificado"},
    {105, "La operación no está a nombre del depositante comprador especificado"},
    {106, "La operación no le pertenece al depositante especificado"},
    {107, "La operación ya está presentada para traspaso"},
    {108, "La operación no ha sido presentada para traspaso entre depositantes"},
    {109, "La acción ha realizar no coincide con el estado del traspaso"},
    {110, "La operación está en uso exclusivo por otro usuario"},
    {115, "No se han marcado registros para la operación a traspasar"},
    {117, "No se puede realizar traspasos de acciones, solo mediante negociación, favor verifique"},
    {119, "No se permiten realizar Traspasos Directos a Operaciones de solo Cupón"},
    {300, "Se presentó un error ingresando traspaso directo"},
    {301, "Se presentó un error al hacer efectivo el traspaso directo"},
    {302, "No existe relación título-cupón para el instrumento especificado"},
    {303, "No se puede hacer devolución, estado no autorizado"},
    {304, "Error al retornar títulos a custodia libre"},
    {305, "Monto no puede ser mayor al del título original"},
  }, QStringLiteral("Error desconocido: "));
  return tabla;
}

void Avise(const QString& texto) { plataforma::MsgBox(texto, plataforma::vbQuestion, gNombreEmpresa); }

// The entries of the state and motive lists: the code in three characters, " - ", the text.
QString Entrada() {
  return CERUTINA::AjusteIzquierda(Funciones_Varias::DevuelvaColumna(1), 3) + QStringLiteral(" - ") +
         Funciones_Varias::DevuelvaColumna(2).trimmed();
}

void LleneLista(QComboBox* lista, const QString& sql) {
  ModUtil::EjecuteSql(sql);
  while (Funciones_Varias::HayFila()) lista->addItem(Entrada());
  ModUtil::CanceleResultados();
}

// The last row's first column of a query; empty when none came.
QString UltimoValor(const QString& sql) {
  QString valor;
  ModUtil::EjecuteSql(sql);
  while (Funciones_Varias::HayFila()) valor = Funciones_Varias::DevuelvaColumna(1);
  ModUtil::CanceleResultados();
  return valor;
}

bool HayFilas(const QString& sql) {
  ModUtil::EjecuteSql(sql);
  const bool hay = Funciones_Varias::HayFila();
  ModUtil::CanceleResultados();
  return hay;
}

QString Tres(const QString& texto) { return texto.trimmed().rightJustified(3, QLatin1Char('0')); }

QString DelTitulo(const TituloTenedor& t) {
  return QStringLiteral(" where num_ope = ") + Lit(t.numero) + QStringLiteral(" and convert(char(8),fec_ope,112) = ") +
         Lit(t.fecha) + QStringLiteral(" and num_tit = ") + Lit(t.titulo) + QStringLiteral(" and conse = ") +
         Lit(t.conse);
}

QString Identificacion(const QString& dep, const QString& suc, const QString& cuenta) {
  return UltimoValor(QStringLiteral("select num_ced from marbo..CECUENTA where nem_dep = ") + Lit(dep) +
                     QStringLiteral(" and nem_suc = ") + Lit(suc) + QStringLiteral(" and cod_cta = ") +
                     Lit(Tres(cuenta.left(3))) + QStringLiteral(" and cod_sub = ") + Lit(Tres(cuenta.mid(3, 3))));
}

QString CustodiaOperacion(const TituloTenedor& t, const QString& condicion) {
  return QStringLiteral("select m.cus_sal from marbo..CEDETTRA m, marbo..CECUSTOD c where m.num_ope = ") +
         Lit(t.numero) + QStringLiteral(" and convert(char(8),m.fec_ope,112) = ") + Lit(t.fecha) + condicion;
}

}  // namespace traspaso_directo_cpp

Llamador ClaseLlamador() {
  const QString tipo = ModUtil::DevuelvaParametro("i");
  if (tipo == QLatin1String("PUEST") || tipo == QLatin1String("DEPOS")) return Llamador::Participante;
  if (ModUtil::DevuelvaParametro("t") == gSiglaEmpresa) return Llamador::Central;
  return Llamador::Otro;
}

QString TextoHecho(const QString& estado) {
  if (estado == QLatin1String("300")) return QStringLiteral("Traspaso directo presentado");
  if (estado == QLatin1String("305")) return QStringLiteral("Traspaso directo aceptado");
  return QStringLiteral("Traspaso directo realizado");
}

QString TextoCodigo(int codigo) { return traspaso_directo_cpp::Codigos().Texto(codigo); }

void DescribaErrorTraspasoDirecto(int codigo) { traspaso_directo_cpp::Codigos().Muestre(codigo); }

bool AbraTraspaso(const QString& proceso, bool pite, QLineEdit* dep, QLineEdit* suc, QComboBox* estados,
                  QComboBox* motivos) {
  const QString empresa = ModUtil::DevuelvaParametro("t"), sucursal = ModUtil::DevuelvaParametro("e");
  if (CEACCESS::VerifiqueHorario(proceso, empresa, sucursal) != -1) return false;
  const Llamador llamador = ClaseLlamador();
  if (llamador == Llamador::Otro) {
    if (pite) plataforma::Beep();
    traspaso_directo_cpp::Avise(QStringLiteral("Problemas obteniendo parámetro nemotécnico depositante"));
    return false;
  }
  if (llamador == Llamador::Participante) dep->setText(empresa), suc->setText(sucursal);
  if (!CargueEstados(estados)) return false;
  CargueMotivos(motivos);
  estados->setCurrentIndex(0);
  return true;
}

bool CargueEstados(QComboBox* lista) {
  lista->clear();
  traspaso_directo_cpp::LleneLista(lista, QStringLiteral("exec marbo..sp_CUST_estados_instrucciones '300','310'"));
  if (lista->count() > 0) return true;
  plataforma::MsgBox(QStringLiteral("No existen estados de traspasos directos"), plataforma::vbQuestion, gSiglaEmpresa);
  return false;
}

bool CargueMotivos(QComboBox* lista) {
  lista->clear();
  lista->addItem(QString());
  traspaso_directo_cpp::LleneLista(lista, QStringLiteral("exec custodia..sp_ExtraeMotivosTraspasos "));
  lista->setCurrentIndex(0);
  return lista->count() > 1;
}

QString Estado(const QComboBox* lista) { return lista->currentText().left(3).trimmed(); }

// Only a number may go, unquoted, as the motive's identifier.
QString Motivo(const QComboBox* lista) {
  const QString texto = lista->currentText();
  const int separador = texto.indexOf(QStringLiteral(" - "));
  const QString codigo = (separador < 0 ? texto : texto.left(separador)).trimmed();
  static const QRegularExpression kNumero(QStringLiteral("^[0-9]+$"));
  return kNumero.match(codigo).hasMatch() ? codigo : QString();
}

void ElijaMotivo(QComboBox* lista, const QString& codigo) {
  ModUtil::ValorCombo(lista, codigo.trimmed());
  if (lista->currentIndex() < 0) lista->setCurrentIndex(0);
}

bool SalgaDepositanteDestino(QLineEdit* dep, QLineEdit* suc) {
  const QString codigo = dep->text().trimmed();
  if (codigo.isEmpty()) return true;
  ModUtil::EjecuteSql(QStringLiteral("select nem_suc from marbo..CEDEPOSI where nem_dep = ") + Lit(codigo));
  const bool hay = Funciones_Varias::HayFila();
  if (hay) suc->setText(Funciones_Varias::DevuelvaColumna(1).trimmed());
  ModUtil::CanceleResultados();
  if (hay) return true;
  traspaso_directo_cpp::Avise(QStringLiteral("El depositante ") + codigo + QStringLiteral(" NO Existe "));
  dep->clear();
  dep->setFocus();
  return false;
}

bool SalgaSucursalDestino(QLineEdit* dep, QLineEdit* suc) {
  const QString sucursal = suc->text().trimmed();
  if (sucursal.isEmpty()) {
    dep->clear();
    return true;
  }
  const QString codigo = dep->text().trimmed();
  if (traspaso_directo_cpp::HayFilas(QStringLiteral("select nem_suc from marbo..CEDEPOSI where nem_dep = ") + Lit(codigo) +
               QStringLiteral(" and nem_suc = ") + Lit(sucursal)))
    return true;
  traspaso_directo_cpp::Avise(QStringLiteral("La sucursal ") + sucursal + QStringLiteral(" del depositante ") + codigo +
        QStringLiteral(" NO Existe "));
  dep->clear();
  suc->clear();
  dep->setFocus();
  return false;
}

QString PidaAutorizador(QWidget* padre) {
  ObjetoGeneral autorizado;
  GeUsuMan dialogo(QStringLiteral("VORTA"), padre);
  dialogo.Autorizado = &autorizado;
  dialogo.Ejecute();
  if (Funciones_Varias::EsVacio(autorizado.hilera)) {
    traspaso_directo_cpp::Avise(QStringLiteral("No puede realizar traspasos directos sin una clave, favor verifique"));
    return QString();
  }
  return autorizado.hilera;
}

void RegistreAutorizacion(const QString& forma, const QString& datos, const QString& autorizador) {
  if (autorizador.isEmpty()) return;
  CEACCESS::RegistreBitacora(QStringLiteral("MARBO"), forma, ModUtil::DevuelvaParametro("u"),
                             datos + QStringLiteral(",autoriza=") + Lit(autorizador));
}

QString CuentaTenedor(const TituloTenedor& t) {
  QString cuenta;
  ModUtil::EjecuteSql(QStringLiteral("select distinct cod_cta, cod_sub from marbo..CEMADETA") + traspaso_directo_cpp::DelTitulo(t));
  while (Funciones_Varias::HayFila())
    cuenta = Funciones_Varias::DevuelvaColumna(1).trimmed() + Funciones_Varias::DevuelvaColumna(2).trimmed();
  ModUtil::CanceleResultados();
  return cuenta;
}

bool CambioTitularPermitido(const TituloTenedor& t, const Titular& tenedor, const Titular& destino, bool& preguntado) {
  // The holder's identification is read before the target's: the two operands of == would run
  // in whichever order the compiler chose.
  const QString delTenedor = traspaso_directo_cpp::Identificacion(tenedor.dep, tenedor.suc, tenedor.cuenta);
  if (delTenedor == traspaso_directo_cpp::Identificacion(destino.dep, destino.suc, destino.cuenta)) return true;
  const QString custodia = QStringLiteral(" and m.cus_sal = c.nem_cus and m.sub_sal = c.sub_cus ");
  if (traspaso_directo_cpp::HayFilas(traspaso_directo_cpp::CustodiaOperacion(t, custodia + QStringLiteral("and (pig_bol = 'S' or pig_dep = 'S') ")))) {
    if (!traspaso_directo_cpp::HayFilas(traspaso_directo_cpp::CustodiaOperacion(t, custodia + QStringLiteral(" and ind_neg = 'S' ")))) return true;
    traspaso_directo_cpp::Avise(QStringLiteral("No se permite hacer Traspasos Directos con cambio de titular"));
    return false;
  }
  if (preguntado) return true;
  preguntado = true;
  return plataforma::MsgBox(QStringLiteral("Desea hacer el traspaso Directo con cambio de Títular"),
                            plataforma::vbYesNo + plataforma::vbCritical + plataforma::vbDefaultButton2,
                            QStringLiteral("Traspaso con cambio de Títular")) == plataforma::vbYes;
}

CajasCuenta CreeCajasCuenta(QWidget* padre) {
  CajasCuenta c{ControlesCaptura::Caja(padre, "txNem_dep", 5), ControlesCaptura::Caja(padre, "txNem_suc", 5),
                ControlesCaptura::Caja(padre, "txCliente", 60)};
  for (QLineEdit* caja : {c.txNem_dep, c.txNem_suc, c.txCliente}) caja->hide();
  return c;
}

void ElijaCuentaDestino(plataforma::Cuadricula* grilla, int fila, int columna, const TituloTenedor& t,
                        const Titular& tenedor, const CajasCuenta& cajas, const QString& dep, const QString& suc) {
  cajas.txNem_dep->setText(dep);
  cajas.txNem_suc->setText(suc);
  cajas.txCliente->clear();
  ConVal::EscojaCuentaDepositante(*cajas.txNem_dep, *cajas.txNem_suc, *cajas.txCliente, false, true);
  const QString cuenta = cajas.txCliente->text().left(6);
  if (cuenta.isEmpty()) return;
  const QString antes = grilla->Texto(fila, columna);
  grilla->FijeTexto(fila, columna, cuenta);
  bool preguntado = false;
  if (ModUtil::DevuelvaParametro("i") != QLatin1String("BOLSA") &&
      !CambioTitularPermitido(t, tenedor, {dep, suc, cuenta}, preguntado))
    return grilla->FijeTexto(fila, columna, antes);
  ModUtil::EjecuteSql(QStringLiteral(" update marbo..CEDETTRA set cod_cta = ") + Lit(cuenta.left(3)) +
                      QStringLiteral(" , cod_sub = ") + Lit(cuenta.mid(3, 3)) + traspaso_directo_cpp::DelTitulo(t));
}

// The buttons of both direct-transfer screens do the same jobs under the same names.
namespace traspaso_directo_cpp {
const ControlesOrden::BotonFila& BotonTraspaso(const char* nombre) {
  static constexpr ControlesOrden::BotonFila kBotones[] = {
      {"Pageup", "anterior", "Página anterior"},
      {"Pagedown", "siguiente", "Página siguiente"},
      {"CmdRefrescar", "refrescar", "Cargar la operación"},
      {"CmdAceptar", "aceptar", "Traspasar los títulos marcados"},
      {"cmdtodo", "todos", "Traspasar toda la operación"},
      {"CmdBorrar", "borrar", "Borrar el traspaso"},
      {"cmddevuelve", "devolver", "Devolver el traspaso"},
      {"cmdreinicia", "limpiar", "Limpiar la pantalla"},
      {"CmdSalir", "salir", "Salir"},
  };
  for (const auto& b : kBotones)
    if (qstrcmp(b.nombre, nombre) == 0) return b;
  static constexpr ControlesOrden::BotonFila kOtro = {"", "ejecutar", ""};
  return kOtro;
}
}  // namespace traspaso_directo_cpp

QHBoxLayout* FilaBotones(QWidget* padre, std::initializer_list<std::pair<QPushButton**, const char*>> botones,
                         QPushButton*& relleno) {
  auto* fila = new QHBoxLayout;
  for (const auto& [boton, nombre] : botones) {
    const ControlesOrden::BotonFila& b = traspaso_directo_cpp::BotonTraspaso(nombre);
    *boton = ControlesCaptura::Boton(padre, nombre, b.clave, b.ayuda);
    fila->addWidget(*boton);
  }
  relleno = plataforma::CreeRelleno(padre, "CmdRelleno");
  fila->addWidget(relleno, 1);
  return fila;
}

Respuesta EjecuteLlamada(const QString& sentencia) {
  Respuesta r;
  const ModUtil::VigiaSentencia vigia;
  ModUtil::EjecuteSql(sentencia);
  if (Funciones_Varias::HayFila() && Funciones_Varias::DevuelvaColumna(1).trimmed().toInt() == 1)
    r.codigo = Funciones_Varias::DevuelvaColumna(2).trimmed().toInt();
  ModUtil::CanceleResultados();
  r.bien = !vigia.Fallo() && r.codigo == 0;
  return r;
}

bool DevuelvaYBorre(const QString& devolucion, const QString& borrado) {
  int codigo = 0;
  const auto r = ModUtil::EjecuteTodoONada({devolucion, borrado}, [&codigo](int) {
    if (Funciones_Varias::HayFila() && Funciones_Varias::DevuelvaColumna(1).trimmed().toInt() == 1)
      codigo = Funciones_Varias::DevuelvaColumna(2).trimmed().toInt();
    ModUtil::CanceleResultados();
    return codigo == 0;
  });
  if (r.rechazado) DescribaErrorTraspasoDirecto(codigo);
  return r.confirmado;
}

QString Arg(const char* nombre, const QString& valor) {
  return QStringLiteral(" @") + QLatin1String(nombre) + QStringLiteral(" = ") + valor;
}

QString Argumentos(const QStringList& pares) { return pares.join(QLatin1Char(',')); }

QString Lit(const QString& texto) { return ModUtil::EncierreEnComillas(texto); }

QString FechaSql(const QString& ddmmyyyy) {
  const QString f = ddmmyyyy.trimmed();
  if (f.size() < 10) return QString();
  return f.mid(6, 4) + f.mid(3, 2) + f.left(2);
}

}  // namespace TraspasoDirecto
