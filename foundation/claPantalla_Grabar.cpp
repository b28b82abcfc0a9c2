// Save and delete of a maintenance screen: the checks, the form's callbacks, the execute text
// of the table's procedures with the audit arguments, and what the grid and the mode become.
#include <QItemSelectionModel>
#include <QWidget>

#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/Globales.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/claPantalla.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"

namespace cla_pantalla_grabar_cpp {

const QString kSaltoLinea = QStringLiteral("\r\n");

QString SinSaltos(QString texto) {
  texto.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
  return texto;
}

QString EntreComillasDobles(QString texto) {
  return QLatin1Char('"') + texto.replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
         QLatin1Char('"');
}

}  // namespace cla_pantalla_grabar_cpp

bool claPantalla::ValideCampos() {
  Hay_error = true;
  Mensaje_error.clear();
  for (const auto& c : Campo) {
    if (!c->Objeto) continue;
    const QString& tipo = c->Tipo();
    if (tipo == QLatin1String("N")) {
      const QString texto = Funciones_Varias::TextoNumero(c->Objeto);
      // Only a whole number is accepted: "1-2" or "12.345.678" would otherwise be sent in part.
      if (!texto.isEmpty() && !Funciones_Varias::EsNumeroBienFormado(texto)) {
        Mensaje_error = QStringLiteral("El dato [") + c->descripcion +
                        QStringLiteral("] es numérico y contiene un caracter no válido (") + texto +
                        QLatin1Char(')');
        break;
      }
    } else if (tipo == QLatin1String("F")) {
      QString texto = Funciones_Varias::TextoControl(c->Objeto);
      QString resto = texto;
      resto.remove(QLatin1Char('/')).remove(QLatin1Char('_'));
      if (!texto.isEmpty() && !(resto.trimmed().isEmpty() && c->Nulo())) {
        if (!Funciones_Varias::NormaliceFecha(texto, c->Nulo())) {
          Mensaje_error = QStringLiteral("La fecha en [") + c->descripcion +
                          QStringLiteral("] no es una fecha válida");
          break;
        }
        Funciones_Varias::FijeTextoControl(c->Objeto, texto);
      }
    }
    if (c->Obligatorio && Funciones_Varias::EsCampoVacio(*c)) {
      Mensaje_error = QStringLiteral("El dato [") + c->descripcion +
                      QStringLiteral("] es OBLIGATORIO, debe llenarlo");
      break;
    }
  }
  Hay_error = !Mensaje_error.isEmpty();
  return !Hay_error;
}

void claPantalla::MuestreErrorGrabar() {
  plataforma::MsgBox(Mensaje_error, plataforma::vbOKOnly, QStringLiteral("Error, ") + Titulo());
  UltimaAccionExitosa = false;
}

QString claPantalla::ArgumentosTabla(bool soloLlavesYMarcas) const {
  QStringList argumentos;
  for (const auto& c : Campo) {
    if (!EsDeLaTabla(*c) || !c->Pertenece() || c->Tipo() == QLatin1String("E")) continue;
    if (soloLlavesYMarcas && !c->llave() && c->Tipo() != QLatin1String("TS")) continue;
    argumentos << cla_pantalla_grabar_cpp::kSaltoLinea + QLatin1Char('@') + c->Campo + QLatin1Char('=') +
                      Funciones_Varias::ValorSqlCampo(*c);
  }
  return argumentos.join(QLatin1Char(','));
}

QString claPantalla::TextoDespues() const {
  QStringList valores;
  auto agregue = [&valores](const claCampo& c) {
    const QString v = cla_pantalla_grabar_cpp::SinSaltos(Funciones_Varias::DevuelvaValorCampo(c));
    if (!v.isEmpty()) valores << v;
  };
  for (const auto& c : Campo)
    if (EsDeLaTabla(*c) && c->llave()) agregue(*c);
  for (const auto& c : Campo)
    if (EsDeLaTabla(*c) && !c->llave() && c->Pertenece() && c->Tipo() != QLatin1String("TS") &&
        c->Objeto)
      agregue(*c);
  return cla_pantalla_grabar_cpp::EntreComillasDobles(tabla + QLatin1Char(',') + modo + QLatin1Char(',') +
                             valores.join(QLatin1Char(',')));
}

QString claPantalla::ArgumentosBitacora(const QString& antes) const {
  QString texto =
      cla_pantalla_grabar_cpp::kSaltoLinea + QStringLiteral(", @sistema=") + ModUtil::EncierreEnComillas(gCodigoSistema) +
      cla_pantalla_grabar_cpp::kSaltoLinea + QStringLiteral(", @cod_pro=") + ModUtil::EncierreEnComillas(proceso) +
      cla_pantalla_grabar_cpp::kSaltoLinea + QStringLiteral(", @usuario=") +
      ModUtil::EncierreEnComillas(ModUtil::DevuelvaParametro("u")) + cla_pantalla_grabar_cpp::kSaltoLinea +
      QStringLiteral(", @nem_emp=") + ModUtil::EncierreEnComillas(ModUtil::DevuelvaParametro("t"));
  if (ConstruyaHileraBitacora)
    texto += cla_pantalla_grabar_cpp::kSaltoLinea + QStringLiteral(", @datos_antes=") + antes + cla_pantalla_grabar_cpp::kSaltoLinea +
             QStringLiteral(", @datos_despues=") + TextoDespues();
  return texto;
}

claPantalla::Respuesta claPantalla::EjecuteMantenimiento(const QString& sentencia) {
  Respuesta r;
  ModUtil::EjecuteSql(sentencia);
  if (Funciones_Varias::HayFila()) {
    r.hayFila = true;
    const int n = ModUtil::ConexionCompartida().CantidadColumnas();
    for (int i = 1; i <= n; ++i) r.columnas.push_back(Funciones_Varias::DevuelvaColumna(i));
    bool numero = false;
    const long long codigo = r.columnas.empty() ? -1 : r.columnas[0].trimmed().toLongLong(&numero);
    r.exito = numero && codigo == 0;
  }
  ModUtil::CanceleResultados();
  return r;
}

bool claPantalla::AccionGrabar() {
  UltimaAccionExitosa = false;
  const bool inclusion = modo == QLatin1String("I");
  if (!I_o_M()) {
    plataforma::MsgBox(QStringLiteral("Opción de grabar no disponible"), plataforma::vbOKOnly,
                       QStringLiteral("Programa de mantenimiento"));
    return false;
  }
  ValideCampos();
  if (!Hay_error) forma->manValidarCampos(modo);
  if (!Hay_error) forma->manCalcularAntesDeGrabar(modo);
  if (Hay_error) {
    MuestreErrorGrabar();
    return false;
  }
  const QString sentencia = QStringLiteral("execute ") + BaseDatos + QStringLiteral("..") +
                            (inclusion ? SP_alta : SP_cambio) + QLatin1Char(' ') +
                            ArgumentosTabla(false) + QLatin1Char(' ') +
                            ArgumentosBitacora(inclusion ? QStringLiteral("null") : antes_);
  const Respuesta r = EjecuteMantenimiento(sentencia);
  if (r.exito) {
    if (inclusion) {
      TermineInclusion(r);
    } else {
      ActualiceLinea(false);
      CambieModo(QStringLiteral("X"));
      Fila_actual = 0;
    }
    UltimaAccionExitosa = true;
  }
  EnfoquePrimerCampo();
  return UltimaAccionExitosa;
}

void claPantalla::TermineInclusion(const Respuesta& respuesta) {
  CambieModo(QStringLiteral("X"));
  const auto& columnas = respuesta.columnas;
  if (EspereMensajeRegistroNuevo && columnas.size() > 1 && !columnas[1].isEmpty())
    plataforma::MsgBox(columnas[1]);
  if (!LlenarCuadrículaNuevoRegistro || !Cuadricula) return;
  const std::size_t desde = EspereMensajeRegistroNuevo ? 2 : 1;
  QStringList fila;
  for (std::size_t i = desde; i < columnas.size(); ++i) fila << columnas[i];
  Cuadricula->Limpie();
  Cuadricula->AgregueFila(fila);
  Fila_actual = 0;
  Cuadricula->FijeFilaActual(0);
  Cuadricula->SeleccioneFilas(0, 0);
  MuestreRegistro(true, true);
  if (Cuadricula->isVisible() && Cuadricula->isEnabled()) Cuadricula->setFocus();
}

QString claPantalla::SentenciaBaja() const {
  return QStringLiteral("execute ") + BaseDatos + QStringLiteral("..") + SP_baja +
         QLatin1Char(' ') + ArgumentosTabla(true) + QLatin1Char(' ') +
         ArgumentosBitacora(QStringLiteral("null"));
}

// Answers whether the screen goes back to browse mode.
bool claPantalla::BorreUno() {
  if (PreguntarAntesBorrar &&
      !Funciones_Varias::Pregunte(QStringLiteral("Eliminará este registro de su tabla"),
                                  QStringLiteral("desea proceder"), Titulo()))
    return true;
  Anuncie(QStringLiteral("Eliminando el registro..."));
  const Respuesta r = EjecuteMantenimiento(SentenciaBaja());
  Anuncie(QString());
  UltimaAccionExitosa = false;
  if (!r.hayFila) return false;
  if (r.exito) {
    Cuadricula->ElimineFila(Fila_actual);
    if (AvisarBorrado) plataforma::MsgBox(QStringLiteral("Registro eliminado exitosamente"));
    Fila_actual = 0;
    Funciones_Varias::LimpieCampos(Campo, false, false);
    UltimaAccionExitosa = true;
  }
  return true;
}

QString claPantalla::AvanceBorrado(int i, int n) {
  return QStringLiteral("Eliminando registro %1 de %2 (%3)")
      .arg(i)
      .arg(n)
      .arg(ModUtil::FormateeConMascara(*ModUtil::NumeroDecimal(i).Divida(n, 4),
                                       QStringLiteral("###.00%")));
}

// Walks the chosen rows by their identities, since positions shift as rows go.
void claPantalla::BorreVarios() {
  if (Cuadricula->CantidadSeleccionadas() == 0) {
    plataforma::MsgBox(QStringLiteral("Debe escoger uno o más registros para eliminar"));
    return;
  }
  if (Funciones_Varias::Pregunte(QStringLiteral("Eliminará los registros escogidos"),
                                 QStringLiteral("desea proceder"),
                                 QStringLiteral("Eliminación de registros"))) {
    std::vector<std::uint64_t> identidades;
    for (int fila : Cuadricula->FilasSeleccionadas())
      identidades.push_back(Cuadricula->IdentidadFila(fila));
    const int n = static_cast<int>(identidades.size());
    for (int i = 1; i <= n; ++i) {
      const int fila = Cuadricula->FilaDeIdentidad(identidades[i - 1]);
      if (fila < 0) break;
      Cuadricula->FijeFilaActual(fila);
      Fila_actual = fila;
      if (!MuestreRegistro(TipoConsulta == 1, false)) break;
      Anuncie(AvanceBorrado(i, n));
      const Respuesta r = EjecuteMantenimiento(SentenciaBaja());
      if (!r.exito) break;
      Cuadricula->ElimineFila(Cuadricula->FilaDeIdentidad(identidades[i - 1]));
    }
    Anuncie(QString());
  }
  Fila_actual = -1;
  Funciones_Varias::LimpieCampos(Campo, false, false);
}
