DataParsingScene:
  Camera: use=Kit/Camera
  Canvas: use=Kit/Canvas
    + DataParsing _inputText=Input _resultText=Result
        _itemParsingGroup=ItemsRows _housingParsingGroup=HousingRows _othersParsingGroup=OthersRows
    UIScreen:
      Page: anchor=fill-y size=690,-30
        Back: use=Kit/RoundButton icon=back anchor=top-left pos=44,-42 size=84 click=OnClickBack
        Records: use=Kit/Row spacing=8 anchor=top pos=48,-44
          Items: use=Kit/Button value=Items colour=teal font=30 size=190,84 click=OnClickItem
          Housing: use=Kit/Button value=Housing colour=teal font=30 size=190,84 click=OnClickHousing
          Others: use=Kit/Button value=Others colour=teal font=30 size=190,84 click=OnClickOthers
        Input: use=Developer/Field font=18 anchor=top-left pivot=0,1 pos=0,-96 size=510,172
          Hint:
            + Text text="Paste a record here"
        Decode: use=Kit/Button value=Decode font=28 anchor=top-right pos=-85,-138 size=170,84 click=BytoToText
        Clear: use=Kit/Button value=Clear colour=plum font=28 anchor=top-right pos=-85,-226 size=170,84
            click=OnClickClear
        Rows: use=Kit/Paper anchor=fill margin=0,280,0,184
          for record in [Items Housing Others]
            ${record}Rows: use=Developer/Record name=$record
        Result: use=Developer/Field font=18 anchor=bottom-left pivot=0,0 size=510,172
        Encode: use=Kit/Button value=Encode font=28 anchor=bottom-right pos=-85,130 size=170,84 click=TextToByte
        Copy: use=Kit/Button value=Copy colour=plum font=28 anchor=bottom-right pos=-85,42 size=170,84
            click=OnClickCopy
