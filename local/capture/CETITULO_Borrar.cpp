// The deletes of a coupon line and of a whole typed title.
#include <QLineEdit>

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "local/capture/CETITULO.h"
#include "platform/ui/Cuadricula.h"
#include "shell/CEACCESS.h"

using ModUtil::EncierreEnComillas;
using ModUtil::NumeroDecimal;

namespace cetitulo_borrar_cpp {

QString L(const QString& texto) { return EncierreEnComillas(texto); }

}  // namespace cetitulo_borrar_cpp

void CETITULO::BORRA_LINEA_Click() {
  const int fc = CUPON->FilaActual(), f = PRINCIPAL->FilaActual();
  if (fc >= 0 && f >= 0 && !Vacia(CUPON->Texto(fc, kNumCup))) {
    const QString numero = cetitulo_borrar_cpp::L(NUM_MOV->text()), titulo = cetitulo_borrar_cpp::L(Doce(PRINCIPAL->Texto(f, kNumTit)));
    const QString cupon = cetitulo_borrar_cpp::L(Doce(CUPON->Texto(fc, kNumCup))), denominacion = cetitulo_borrar_cpp::L(Tres(PRINCIPAL->Texto(f, kConOpe)));
    const QString conse = Tres(PRINCIPAL->Texto(f, kConse));
    if (ModoTitulos() && FilaGrabada(f)) {
      ModUtil::EjecuteSql(QStringLiteral("delete marbo..CETITULO where num_ope = ") + numero +
                          QStringLiteral(" and num_tit = ") + titulo + QStringLiteral(" and num_amo='000000000000'") +
                          QStringLiteral(" and num_cup = ") + cupon + QStringLiteral(" and con_ope = ") + denominacion +
                          QStringLiteral(" and conse   = ") + cetitulo_borrar_cpp::L(conse));
      CEACCESS::RegistreBitacora(QStringLiteral("DORUN"), QStringLiteral("CETITULO"), ModUtil::DevuelvaParametro("u"),
                                 QStringLiteral("BORRAR num_ope=") + numero + QStringLiteral(",num_tit=") + titulo +
                                     QStringLiteral(",con_ope=") + denominacion + QStringLiteral("num_cup=") + cupon +
                                     QStringLiteral("conse=") + cetitulo_borrar_cpp::L(conse) + QStringLiteral(" elimina un cupón "));
      ModUtil::EjecuteSql(
          QStringLiteral("update marbo..CETITULO set conse = right('000' + convert(varchar(3),(convert(int,conse) - "
                         "1)),3) where num_ope = ") +
          numero + QStringLiteral(" and num_tit = ") + titulo + QStringLiteral(" and num_amo='000000000000'") +
          QStringLiteral(" and num_cup!='000000000000'") + QStringLiteral(" and con_ope = ") + denominacion +
          QStringLiteral(" and convert(int,conse)   > ") + QString::number(conse.toInt()));
      CUPON->Limpie();
      ModUtil::EjecuteSql(QStringLiteral("select num_cup,val_fa,convert(char(10),fec_ven,103),ind_exi from "
                                         "marbo..CETITULO  where num_ope = ") +
                          numero + QStringLiteral(" and con_ope = ") + denominacion +
                          QStringLiteral(" and num_amo='000000000000' and num_cup!='000000000000' and num_tit = ") +
                          titulo);
      while (Funciones_Varias::HayFila()) {
        auto col = [](int n) { return Funciones_Varias::DevuelvaColumna(n).trimmed(); };
        CUPON->AgregueFila({Doce(col(1)), Mascara(col(2), "########0.00"), col(3), col(4)});
      }
      ModUtil::CanceleResultados();
      if (CUPON->CantidadFilas() == 0) AgregueCuponVacio();
    } else if (ModoTitulos()) {
      CUPON->FijeFilaActual(fc, kNumCup);
      CUPON->ElimineFila(fc);
      if (CUPON->CantidadFilas() == 0) AgregueCuponVacio();
    } else {
      // The line's own sequence; the count goes down only by the rows deleted, never below 0,
      // and the later lines of the denomination move down so that the sequence stays dense.
      ModUtil::EjecuteSql(
          QStringLiteral("declare @borradas int "
                         "delete marbo..CETITULO where num_ope = ") +
          numero + QStringLiteral(" and num_tit = ") + titulo +
          QStringLiteral(" and convert(int,SUBSTRING(num_amo,1,6))+convert(int,SUBSTRING(num_amo,7,6)) = 0") +
          QStringLiteral(" and num_cup = ") + cupon + QStringLiteral(" and con_ope = ") + denominacion +
          QStringLiteral(" and conse   = ") + cetitulo_borrar_cpp::L(conse) +
          QStringLiteral(" select @borradas = @@rowcount"
                         " if @borradas > 0 begin"
                         " update marbo..CEOPEDEN set tit_dig = case when convert(int,tit_dig) > @borradas then "
                         "convert(int,tit_dig) - @borradas else 0 end where CEOPEDEN.num_ope = ") +
          numero + QStringLiteral(" and   CEOPEDEN.con_ope =") + denominacion +
          QStringLiteral(" update marbo..CETITULO set conse = right('000' + convert(varchar(3),(convert(int,conse) - "
                         "1)),3) where num_ope = ") +
          numero + QStringLiteral(" and num_amo='000000000000' and num_cup!='000000000000' and con_ope = ") +
          denominacion + QStringLiteral(" and convert(int,conse)   > ") + QString::number(conse.toInt()) +
          QStringLiteral(" end"));
      ModUtil::CanceleResultados();
      CargueLineasCupon();
      MuestreSaldo();
      CambioPendiente = FilaCambio = 0;
    }
  }
  EnfoquePrimero({CUPON, PRINCIPAL, NUM_MOV, VENDEDOR, SUCURSAL, NEM_EMI});
}

void CETITULO::BORRA_TODO_Click() {
  const int f = PRINCIPAL->FilaActual();
  if (!ModoTitulos() || f < 0 || Vacia(PRINCIPAL->Texto(f, kNumTit))) {
    if (PRINCIPAL->isEnabled()) PRINCIPAL->setFocus();
    return;
  }
  if (FilaGrabada(f)) {
    ModUtil::EjecuteSql(QStringLiteral("execute marbo..sp_Borra_Todo @num_ope = ") + cetitulo_borrar_cpp::L(NUM_MOV->text()) +
                        QStringLiteral(",@num_tit = ") + cetitulo_borrar_cpp::L(Doce(PRINCIPAL->Texto(f, kNumTit))) +
                        QStringLiteral(",@con_ope = ") + cetitulo_borrar_cpp::L(Tres(PRINCIPAL->Texto(f, kConOpe))) +
                        QStringLiteral(",@argt = ") + cetitulo_borrar_cpp::L(ModUtil::DevuelvaParametro("t")) +
                        QStringLiteral(",@usuario = ") + cetitulo_borrar_cpp::L(ModUtil::DevuelvaParametro("u")));
    const bool respondio = Funciones_Varias::HayFila();
    ModUtil::CanceleResultados();
    if (respondio) {
      MuestreSaldo();
      CargueNumero();
    }
  } else {
    CargueNumero();
  }
  if (PRINCIPAL->isEnabled()) PRINCIPAL->setFocus();
}
