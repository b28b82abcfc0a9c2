use marbohis
go
-- History of the depository: denominations of pending operations already assigned to
-- clients, with the date and state of the assignment.
create table CEOPEDENHIS (
  num_ope char(12) not null,
  fec_ope datetime not null,
  fec_asi datetime not null,
  est_asi char(1) not null,
  con_ope smallint not null,
  nem_dep char(5) not null,
  nem_suc char(5) not null,
  pue_com char(5) not null,
  suc_com char(5) not null,
  can_tit int not null,
  val_fa numeric(18,2) not null,
  cod_cta char(3) not null,
  cod_sub char(3) not null,
  cus_ent char(5) null,
  sub_ent char(5) null,
  primary key (num_ope, con_ope, fec_asi))
go
