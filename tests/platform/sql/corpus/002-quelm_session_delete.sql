delete quelm.quelm_session where name like '*BDE*%'
