// One international instruction as the instruction printout reads it; every column arrives as
// text and is printed as such.
#pragma once

#include <QString>

class claRegInstruccion {
 public:
  QString depositante;
  QString DescripcionDep;
  QString SUCURSAL;
  QString Custodio;
  QString DescripcionCustodio;
  QString instruccion;
  QString Tipo;
  QString DescripcionTipo;
  QString FechaInstrucion;
  QString cuenta;
  QString Contraparte;
  QString DescripcionContraparte;
  QString Moneda;
  QString DescripcionMoneda;
  QString FechaNegociacion;
  QString FechaEstCierre;
  QString Estado;
  QString Nominal;
  QString Incluye;
  QString Autoriza;
  QString Anula;
  QString FechaCierre;
  QString Banco;
  QString CuentaDeposito;
  QString CodigoBanco;
  QString Localizacion;
  QString BranchCode;
  QString CuentaInternacional;
  QString Pais;
  QString TipoInstruccion;
  QString EMISOR;
  QString NombreEmisor;
  QString Instrumento;
  QString NombreInstrumento;
  QString Isin;
  QString operacion;
  QString precio;
  QString transado;
  QString Comentario;
};
