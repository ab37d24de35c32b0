<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="ko">
<context>
    <name>ADBError</name>
    <message>
        <source>adb를 사용할 수 없습니다: </source>
        <translation>adb を使用できません: </translation>
    </message>
    <message>
        <source>adb 실행에 실패했습니다: </source>
        <translation>adb を起動できませんでした: </translation>
    </message>
    <message>
        <source>adb 오류(코드 %1): </source>
        <translation>adb エラー(コード %1): </translation>
    </message>
    <message>
        <source>알 수 없는 오류</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>ADBManager</name>
    <message>
        <source>연결됨</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>연결 실패: </source>
        <translation>接続に失敗しました: </translation>
    </message>
    <message>
        <source>. 같은 Wi-Fi 네트워크인지, 무선 디버깅이 켜져 있는지 확인하세요.</source>
        <translation>。同じ Wi-Fi ネットワークに接続しているか、ワイヤレス デバッグがオンになっているか確認してください。</translation>
    </message>
    <message>
        <source>페어링 성공</source>
        <translation>ペアリングに成功しました</translation>
    </message>
    <message>
        <source>페어링 코드가 올바르지 않습니다. 코드를 다시 확인하세요.</source>
        <translation>ペアリングコードが正しくありません。コードをもう一度確認してください。</translation>
    </message>
    <message>
        <source>페어링 실패: </source>
        <translation>ペアリングに失敗しました: </translation>
    </message>
    <message>
        <source>페어링에 실패했습니다.</source>
        <translation>ペアリングに失敗しました。</translation>
    </message>
</context>
<context>
    <name>AdbPairingSupport</name>
    <message>
        <source>이 컴퓨터의 adb(버전 %1)는 무선 페어링을 지원하지 않습니다. 페어링에는 adb 30 이상이 필요합니다. 이미 페어링한 폰은 ‘IP:포트’로 직접 연결할 수 있어요.</source>
        <translation>このコンピューターの adb(バージョン %1)はワイヤレスペアリングに対応していません。ペアリングには adb 30 以降が必要です。ペアリング済みのスマホは「IP:ポート」で直接接続できます。</translation>
    </message>
</context>
<context>
    <name>AppWindowController</name>
    <message>
        <source>휴대폰에 새 화면이 만들어지지 않았어요. 휴대폰이 Android 10 이상인지 확인하고 다시 시도해 주세요.</source>
        <translation>スマホに新しい画面が作成されませんでした。スマホが Android 10 以降であることを確認して、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>AppWindowView</name>
    <message>
        <source>‘%1’ 창을 여는 중…</source>
        <translation>「%1」のウィンドウを開いています…</translation>
    </message>
    <message>
        <source>다시 시작</source>
        <translation>もう一度開始</translation>
    </message>
    <message>
        <source>앱 창을 열지 못했어요</source>
        <translation>アプリのウィンドウを開けませんでした</translation>
    </message>
    <message>
        <source>폰 화면으로 열기</source>
        <translation>スマホの画面で開く</translation>
    </message>
</context>
<context>
    <name>BridgeError</name>
    <message>
        <source>브리지에 연결되어 있지 않습니다.</source>
        <translation>ブリッジに接続されていません。</translation>
    </message>
    <message>
        <source>응답 시간이 초과되었습니다.</source>
        <translation>応答がタイムアウトしました。</translation>
    </message>
</context>
<context>
    <name>BridgeGate</name>
    <message>
        <source>아직 연결된 기기가 없어요</source>
        <translation>まだ接続されたデバイスがありません</translation>
    </message>
    <message>
        <source>이 기능을 쓰려면 휴대폰 연결이 필요해요. ‘기기’ 탭에서 무선으로 연결해 주세요.</source>
        <translation>この機能を使うにはスマホの接続が必要です。「デバイス」タブからワイヤレスで接続してください。</translation>
    </message>
    <message>
        <source>컴패니언 앱과 연결하고 있어요…</source>
        <translation>コンパニオンアプリに接続しています…</translation>
    </message>
    <message>
        <source>컴패니언 앱과 연결하기</source>
        <translation>コンパニオンアプリに接続</translation>
    </message>
    <message>
        <source>휴대폰의 Quorvanta 컴패니언 앱에 표시된 연결 코드를 입력해 주세요.</source>
        <translation>スマホのQuorvantaコンパニオンアプリに表示された接続コードを入力してください。</translation>
    </message>
    <message>
        <source>설치하고 여는 중…</source>
        <translation>インストールして開いています…</translation>
    </message>
    <message>
        <source>휴대폰에 컴패니언 앱 설치하고 열기</source>
        <translation>スマホにコンパニオンアプリをインストールして開く</translation>
    </message>
    <message>
        <source>연결 코드 입력</source>
        <translation>接続コードを入力</translation>
    </message>
    <message>
        <source>연결 코드</source>
        <translation>接続コード</translation>
    </message>
    <message>
        <source>연결</source>
        <translation>接続</translation>
    </message>
</context>
<context>
    <name>BridgeManager</name>
    <message>
        <source>연결 코드가 만료된 것 같아요. 휴대폰의 컴패니언 앱에 표시된 연결 코드를 다시 입력해 주세요.</source>
        <translation>接続コードの有効期限が切れたようです。スマホのコンパニオンアプリに表示された接続コードをもう一度入力してください。</translation>
    </message>
    <message>
        <source>연결이 끊겼습니다: </source>
        <translation>接続が切れました: </translation>
    </message>
    <message>
        <source>요청을 보내지 못했어요.</source>
        <translation>リクエストを送信できませんでした。</translation>
    </message>
    <message>
        <source>휴대폰에서 ‘%1’을(를) 열었어요</source>
        <translation>スマートフォンで「%1」を開きました</translation>
    </message>
    <message>
        <source>앱을 열지 못했어요</source>
        <translation>アプリを開けませんでした</translation>
    </message>
    <message>
        <source>휴대폰에서 확인하세요</source>
        <translation>スマートフォンで確認してください</translation>
    </message>
    <message>
        <source>휴대폰에서 핫스팟 설정을 열었어요</source>
        <translation>スマートフォンでテザリング設定を開きました</translation>
    </message>
    <message>
        <source>핫스팟 설정을 열지 못했어요</source>
        <translation>テザリング設定を開けませんでした</translation>
    </message>
    <message>
        <source>스크린샷을 찍지 못했어요</source>
        <translation>スクリーンショットを撮れませんでした</translation>
    </message>
    <message>
        <source>스크린샷을 저장하지 못했어요</source>
        <translation>スクリーンショットを保存できませんでした</translation>
    </message>
    <message>
        <source>스크린샷을 클립보드에 복사했지만 파일로 저장하지 못했어요</source>
        <translation>スクリーンショットをクリップボードにコピーしましたが、ファイルに保存できませんでした</translation>
    </message>
    <message>
        <source>스크린샷을 저장하고 클립보드에 복사했어요</source>
        <translation>スクリーンショットを保存してクリップボードにコピーしました</translation>
    </message>
    <message>
        <source>화면 녹화를 시작했어요</source>
        <translation>画面録画を開始しました</translation>
    </message>
    <message>
        <source>화면 녹화를 저장했어요</source>
        <translation>画面録画を保存しました</translation>
    </message>
    <message>
        <source>화면 녹화를 가져오지 못했어요. 파일은 휴대폰에 남아 있어요</source>
        <translation>画面録画を取得できませんでした。ファイルはスマートフォンに残っています</translation>
    </message>
    <message>
        <source>휴대폰 배터리 부족</source>
        <translation>スマートフォンのバッテリー残量低下</translation>
    </message>
    <message>
        <source>배터리가 %1%예요. 충전이 필요해요.</source>
        <translation>バッテリー残量は%1%です。充電してください。</translation>
    </message>
    <message>
        <source>충전 완료</source>
        <translation>充電完了</translation>
    </message>
    <message>
        <source>휴대폰이 100% 충전됐어요.</source>
        <translation>スマートフォンが100%まで充電されました。</translation>
    </message>
    <message>
        <source>충전 %1% 도달</source>
        <translation>%1%まで充電</translation>
    </message>
    <message>
        <source>배터리를 오래 쓰려면 지금 충전기를 분리해도 좋아요.</source>
        <translation>バッテリーを長持ちさせるため、今充電器を外しても大丈夫です。</translation>
    </message>
</context>
<context>
    <name>BridgeSocket</name>
    <message>
        <source>컴패니언 앱에 연결하지 못했어요 (%1)</source>
        <translation>コンパニオンアプリに接続できませんでした (%1)</translation>
    </message>
    <message>
        <source>연결 오류 (%1)</source>
        <translation>接続エラー (%1)</translation>
    </message>
    <message>
        <source>휴대폰이 연결을 닫았어요 (코드 %1)</source>
        <translation>スマホが接続を閉じました (コード %1)</translation>
    </message>
</context>
<context>
    <name>BugReport</name>
    <message>
        <source>리포트를 저장하지 못했어요: %1</source>
        <translation>レポートを保存できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>BugReportView</name>
    <message>
        <source>버그 리포트 보내기</source>
        <translation>バグレポートを送信</translation>
    </message>
    <message>
        <source>무슨 문제가 있었는지 적어주세요. 아래 진단 정보가 함께 전달돼 원인을 빨리 찾는 데 도움이 됩니다.</source>
        <translation>どんな問題があったか書いてください。下の診断情報も一緒に送られ、原因をすばやく見つけるのに役立ちます。</translation>
    </message>
    <message>
        <source>예: 미러링이 검은 화면에서 멈춰요…</source>
        <translation>例: ミラーリングが黒い画面で止まります…</translation>
    </message>
    <message>
        <source>진단 정보 (자동 수집됨)</source>
        <translation>診断情報（自動収集）</translation>
    </message>
    <message>
        <source>수집 중…</source>
        <translation>収集中…</translation>
    </message>
    <message>
        <source>복사됨</source>
        <translation>コピー済み</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>문제 설명과 진단 정보를 클립보드에 복사해요</source>
        <translation>問題の説明と診断情報をクリップボードにコピーします</translation>
    </message>
    <message>
        <source>파일로 저장</source>
        <translation>ファイルに保存</translation>
    </message>
    <message>
        <source>리포트를 텍스트 파일로 저장해요</source>
        <translation>レポートをテキストファイルとして保存します</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>보내기</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>진단 정보와 함께 버그 리포트를 보내요</source>
        <translation>診断情報と一緒にバグレポートを送信します</translation>
    </message>
</context>
<context>
    <name>BundledTool</name>
    <message>
        <source>번들 리소스를 찾을 수 없습니다: </source>
        <translation>同梱リソースが見つかりません: </translation>
    </message>
    <message>
        <source>. 앱이 손상되었을 수 있으니 재설치하세요.</source>
        <translation>。アプリが破損している可能性があります。再インストールしてください。</translation>
    </message>
</context>
<context>
    <name>CheckForUpdatesButton</name>
    <message>
        <source>업데이트 확인…</source>
        <translation>アップデートを確認…</translation>
    </message>
</context>
<context>
    <name>CodeForm</name>
    <message>
        <source>1단계 · 페어링</source>
        <translation>ステップ 1 · ペアリング</translation>
    </message>
    <message>
        <source>기기의 ‘무선 디버깅 → 페어링 코드로 기기 페어링’ 화면에 표시된 IP:포트와 6자리 코드를 입력하세요.</source>
        <translation>デバイスの「ワイヤレス デバッグ → ペア設定コードによるデバイスのペア設定」画面に表示された IP:ポートと 6 桁のコードを入力してください。</translation>
    </message>
    <message>
        <source>IP:포트 (예: 192.168.0.5:42135)</source>
        <translation>IP:ポート (例: 192.168.0.5:42135)</translation>
    </message>
    <message>
        <source>코드</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>페어링</source>
        <translation>ペアリング</translation>
    </message>
    <message>
        <source>2단계 · 연결</source>
        <translation>ステップ 2 · 接続</translation>
    </message>
    <message>
        <source>‘무선 디버깅’ 메인 화면에 표시된 IP 주소 및 포트를 입력하세요. (페어링이 끝나면 자동 연결을 시도합니다.)</source>
        <translation>「ワイヤレス デバッグ」のメイン画面に表示された IP アドレスとポートを入力してください。(ペアリングが終わると自動で接続を試みます。)</translation>
    </message>
    <message>
        <source>IP:포트 (예: 192.168.0.5:39000)</source>
        <translation>IP:ポート (例: 192.168.0.5:39000)</translation>
    </message>
    <message>
        <source>연결</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>개발자 옵션이 없으면: 설정 → 휴대전화 정보 → ‘빌드 번호’를 7번 탭하세요.</source>
        <translation>開発者向けオプションがない場合: 設定 → デバイス情報 →「ビルド番号」を7回タップしてください。</translation>
    </message>
</context>
<context>
    <name>CommandLineActions</name>
    <message>
        <source>휴대폰 배터리 확인</source>
        <translation>スマートフォンのバッテリー</translation>
    </message>
</context>
<context>
    <name>CropOverlay</name>
    <message>
        <source>드래그해서 자를 영역을 선택하세요</source>
        <translation>ドラッグして切り抜く範囲を選択してください</translation>
    </message>
</context>
<context>
    <name>DetachedPlaceholder</name>
    <message>
        <source>별도 창에서 미러링 중이에요</source>
        <translation>別のウィンドウでミラーリングしています</translation>
    </message>
    <message>
        <source>이 창으로 가져오기</source>
        <translation>このウィンドウに戻す</translation>
    </message>
</context>
<context>
    <name>DetectedDevicesSection</name>
    <message>
        <source>감지된 기기</source>
        <translation>検出されたデバイス</translation>
    </message>
    <message>
        <source>연결</source>
        <translation>接続</translation>
    </message>
</context>
<context>
    <name>ErrorStateView</name>
    <message>
        <source>다시 시도</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>EthernetConfirmDialog</name>
    <message>
        <source>이더넷을 잠시 끌까요?</source>
        <translation>イーサネットを一時的にオフにしますか？</translation>
    </message>
    <message>
        <source>‘%1’ 네트워크를 끄면 폰 자동 검색이 다시 동작할 수 있어요. 검색이 끝나면 다시 켤 수 있어요.</source>
        <translation>「%1」ネットワークをオフにすると、スマホの自動検出が再び動作する場合があります。検出が終わったらまたオンにできます。</translation>
    </message>
    <message>
        <source>끄기</source>
        <translation>オフにする</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>FileBrowserStore</name>
    <message>
        <source>휴대폰의 ‘%1’ 폴더로 보낼 파일을 선택하세요.</source>
        <translation>スマートフォンの‘%1’フォルダに送るファイルを選択してください。</translation>
    </message>
    <message>
        <source>‘%1’ 업로드 실패</source>
        <translation>‘%1’をアップロードできませんでした</translation>
    </message>
    <message>
        <source>‘%1’ 설치됨</source>
        <translation>‘%1’をインストールしました</translation>
    </message>
    <message>
        <source>‘%1’ 업로드됨</source>
        <translation>‘%1’をアップロードしました</translation>
    </message>
    <message>
        <source>‘%1’ 다운로드 폴더에 저장했어요</source>
        <translation>‘%1’をダウンロードフォルダに保存しました</translation>
    </message>
    <message>
        <source>‘%1’ 저장에 실패했어요</source>
        <translation>‘%1’を保存できませんでした</translation>
    </message>
    <message>
        <source>업로드</source>
        <translation>アップロード</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <source>폴더</source>
        <translation>フォルダ</translation>
    </message>
    <message>
        <source>링크</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>다운로드</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>이 파일을 컴퓨터의 다운로드 폴더에 저장해요</source>
        <translation>このファイルをコンピュータのダウンロードフォルダに保存します</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>내부 저장공간</source>
        <translation>内部ストレージ</translation>
    </message>
    <message>
        <source>다운로드</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>동영상</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>음악</source>
        <translation>音楽</translation>
    </message>
    <message>
        <source>사진</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>녹음</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>카메라</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>문서</source>
        <translation>書類</translation>
    </message>
    <message>
        <source>카카오톡 받은 파일</source>
        <translation>カカオトークで受け取ったファイル</translation>
    </message>
    <message>
        <source>벨소리</source>
        <translation>着信音</translation>
    </message>
    <message>
        <source>팟캐스트</source>
        <translation>ポッドキャスト</translation>
    </message>
    <message>
        <source>알림음</source>
        <translation>通知音</translation>
    </message>
    <message>
        <source>알람</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>오디오북</source>
        <translation>オーディオブック</translation>
    </message>
    <message>
        <source>스크린샷</source>
        <translation>スクリーンショット</translation>
    </message>
</context>
<context>
    <name>FilesBreadcrumb</name>
    <message>
        <source>폴더 경로</source>
        <translation>フォルダのパス</translation>
    </message>
</context>
<context>
    <name>FilesDropHighlight</name>
    <message>
        <source>이 폴더로 업로드</source>
        <translation>このフォルダにアップロード</translation>
    </message>
</context>
<context>
    <name>FilesView</name>
    <message>
        <source>파일</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>업로드</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>이 폴더로 파일 보내기</source>
        <translation>このフォルダにファイルを送る</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>이 폴더의 내용을 다시 불러와요</source>
        <translation>このフォルダの内容を再読み込みします</translation>
    </message>
    <message>
        <source>아직 연결된 기기가 없어요</source>
        <translation>まだ接続されたデバイスがありません</translation>
    </message>
    <message>
        <source>파일을 보려면 휴대폰을 먼저 연결해 주세요.</source>
        <translation>ファイルを見るには、まずスマートフォンを接続してください。</translation>
    </message>
    <message>
        <source>불러오는 중…</source>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <source>폴더가 비어 있어요</source>
        <translation>フォルダは空です</translation>
    </message>
    <message>
        <source>이 폴더에는 아직 아무것도 없어요.</source>
        <translation>このフォルダにはまだ何もありません。</translation>
    </message>
    <message>
        <source>시스템 폴더 %1개 보기</source>
        <translation>システムフォルダを%1件表示</translation>
    </message>
</context>
<context>
    <name>FolderRow</name>
    <message>
        <source>저장 폴더</source>
        <translation>保存フォルダ</translation>
    </message>
    <message>
        <source>변경…</source>
        <translation>変更…</translation>
    </message>
</context>
<context>
    <name>GalleryCell</name>
    <message>
        <source>저장</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>이 사진을 다운로드 폴더에 저장해요</source>
        <translation>この写真をダウンロードフォルダに保存します</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>プレビュー</translation>
    </message>
</context>
<context>
    <name>GalleryStore</name>
    <message>
        <source>날짜 없음</source>
        <translation>日付なし</translation>
    </message>
    <message>
        <source>저장하지 못했어요. 다시 시도해 주세요.</source>
        <translation>保存できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>‘%1’ 폴더에 저장했어요</source>
        <translation>「%1」フォルダに保存しました</translation>
    </message>
    <message>
        <source>사진 %1장을 ‘%2’ 폴더에 저장했어요</source>
        <translation>写真%1枚を「%2」フォルダに保存しました</translation>
    </message>
    <message>
        <source>선택한 사진을 저장할 폴더를 고르세요.</source>
        <translation>選択した写真を保存するフォルダを選んでください。</translation>
    </message>
    <message>
        <source>여기에 저장</source>
        <translation>ここに保存</translation>
    </message>
</context>
<context>
    <name>GalleryView</name>
    <message>
        <source>갤러리</source>
        <translation>ギャラリー</translation>
    </message>
    <message>
        <source>선택</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>여러 사진을 골라 한 번에 저장해요</source>
        <translation>複数の写真を選んでまとめて保存します</translation>
    </message>
    <message>
        <source>새로고침</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>휴대폰에서 사진을 다시 불러와요</source>
        <translation>スマートフォンから写真を読み込み直します</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>저장 (%1)</source>
        <translation>保存 (%1)</translation>
    </message>
    <message>
        <source>‘%1’에 저장</source>
        <translation>「%1」に保存</translation>
    </message>
    <message>
        <source>다른 폴더에 저장…</source>
        <translation>別のフォルダに保存…</translation>
    </message>
    <message>
        <source>아직 연결된 기기가 없어요</source>
        <translation>まだ接続されたデバイスがありません</translation>
    </message>
    <message>
        <source>사진을 보려면 휴대폰을 먼저 연결해 주세요.</source>
        <translation>写真を見るには、まずスマートフォンを接続してください。</translation>
    </message>
    <message>
        <source>사진을 불러오는 중…</source>
        <translation>写真を読み込み中…</translation>
    </message>
    <message>
        <source>표시할 사진이 없어요</source>
        <translation>表示する写真がありません</translation>
    </message>
    <message>
        <source>휴대폰에서 사진을 찾지 못했어요.</source>
        <translation>スマートフォンに写真が見つかりませんでした。</translation>
    </message>
    <message>
        <source>사진 %1장</source>
        <translation>写真%1枚</translation>
    </message>
</context>
<context>
    <name>InputHint</name>
    <message>
        <source>우클릭=뒤로 · 터치패드 핀치=확대 · Ctrl+C/Ctrl+V=복사·붙여넣기</source>
        <translation>右クリック=戻る · タッチパッドでピンチ=拡大 · Ctrl+C/Ctrl+V=コピー·貼り付け</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>LanguagePicker</name>
    <message>
        <source>앱 언어</source>
        <translation>アプリの言語</translation>
    </message>
</context>
<context>
    <name>Localizable</name>
    <message>
        <source>어제</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>오늘</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>기기</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>화면 미러링</source>
        <translation>画面ミラーリング</translation>
    </message>
    <message>
        <source>웹캠 · 마이크</source>
        <translation>Webカメラ · マイク</translation>
    </message>
    <message>
        <source>메시지</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>전화·연락처</source>
        <translation>通話·連絡先</translation>
    </message>
    <message>
        <source>알림</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>갤러리</source>
        <translation>ギャラリー</translation>
    </message>
    <message>
        <source>미디어</source>
        <translation>メディア</translation>
    </message>
    <message>
        <source>앱</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>튜토리얼</source>
        <translation>チュートリアル</translation>
    </message>
    <message>
        <source>설정</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>소통</source>
        <translation>コミュニケーション</translation>
    </message>
    <message>
        <source>화면</source>
        <translation>画面</translation>
    </message>
    <message>
        <source>콘텐츠</source>
        <translation>コンテンツ</translation>
    </message>
    <message>
        <source>위급재난문자</source>
        <translation>緊急速報(国家)</translation>
    </message>
    <message>
        <source>긴급재난문자</source>
        <translation>緊急速報</translation>
    </message>
    <message>
        <source>안전안내문자</source>
        <translation>安全情報</translation>
    </message>
    <message>
        <source>실종경보</source>
        <translation>行方不明者アラート</translation>
    </message>
    <message>
        <source>훈련재난문자</source>
        <translation>訓練速報</translation>
    </message>
    <message>
        <source>재난문자</source>
        <translation>災害速報</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>기기 새로고침</source>
        <translation>デバイスを更新</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>폰으로 클립보드 보내기</source>
        <translation>クリップボードをスマホに送る</translation>
    </message>
    <message>
        <source>Quorvanta 종료</source>
        <translation>Quorvanta を終了</translation>
    </message>
    <message>
        <source>설정…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>업데이트 확인…</source>
        <translation>アップデートを確認…</translation>
    </message>
</context>
<context>
    <name>MirrorControlBar</name>
    <message>
        <source>휴대폰 컨트롤</source>
        <translation>スマホのコントロール</translation>
    </message>
    <message>
        <source>뒤로</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>홈</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>최근 앱</source>
        <translation>最近のアプリ</translation>
    </message>
    <message>
        <source>소리 켜기</source>
        <translation>ミュートを解除</translation>
    </message>
    <message>
        <source>음소거</source>
        <translation>ミュート</translation>
    </message>
</context>
<context>
    <name>MirrorSurfaceView</name>
    <message>
        <source>휴대폰 화면</source>
        <translation>スマホの画面</translation>
    </message>
</context>
<context>
    <name>MirrorView</name>
    <message>
        <source>화면 미러링</source>
        <translation>画面ミラーリング</translation>
    </message>
    <message>
        <source>스크린샷</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>폰 화면을 캡처해 컴퓨터에 저장하고 클립보드에 복사</source>
        <translation>スマホの画面をキャプチャしてコンピューターに保存し、クリップボードにコピー</translation>
    </message>
    <message>
        <source>녹화 정지</source>
        <translation>録画を停止</translation>
    </message>
    <message>
        <source>화면 녹화</source>
        <translation>画面を録画</translation>
    </message>
    <message>
        <source>녹화를 멈추고 컴퓨터에 저장</source>
        <translation>録画を停止してコンピューターに保存</translation>
    </message>
    <message>
        <source>폰 화면 녹화 시작 (최대 3분)</source>
        <translation>スマホの画面の録画を開始 (最大 3 分)</translation>
    </message>
    <message>
        <source>컨트롤 위치</source>
        <translation>コントロールの位置</translation>
    </message>
    <message>
        <source>뒤로·홈·최근 앱 컨트롤 막대의 위치를 바꿔요</source>
        <translation>戻る·ホーム·最近のアプリのコントロールバーの位置を変更します</translation>
    </message>
    <message>
        <source>아래쪽</source>
        <translation>下</translation>
    </message>
    <message>
        <source>오른쪽</source>
        <translation>右</translation>
    </message>
    <message>
        <source>새 창으로 열기</source>
        <translation>新しいウィンドウで開く</translation>
    </message>
    <message>
        <source>미러링을 별도 창으로 띄워요</source>
        <translation>ミラーリングを別のウィンドウで表示します</translation>
    </message>
    <message>
        <source>정지</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>화면 미러링을 정지해요</source>
        <translation>画面ミラーリングを停止します</translation>
    </message>
    <message>
        <source>화면 미러링 시작</source>
        <translation>画面ミラーリングを開始</translation>
    </message>
    <message>
        <source>폰 화면 미러링을 시작해요</source>
        <translation>スマホの画面のミラーリングを開始します</translation>
    </message>
    <message>
        <source>아직 연결된 기기가 없어요</source>
        <translation>まだ接続されたデバイスがありません</translation>
    </message>
    <message>
        <source>화면을 미러링하려면 휴대폰을 먼저 연결해 주세요. ‘기기’ 탭에서 무선으로 연결할 수 있어요.</source>
        <translation>画面をミラーリングするには、まずスマホを接続してください。「デバイス」タブからワイヤレスで接続できます。</translation>
    </message>
    <message>
        <source>%1 화면을 불러오는 중…</source>
        <translation>%1 の画面を読み込んでいます…</translation>
    </message>
    <message>
        <source>미러링을 시작하지 못했어요</source>
        <translation>ミラーリングを開始できませんでした</translation>
    </message>
    <message>
        <source>실시간</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>녹화 %1</source>
        <translation>録画中 %1</translation>
    </message>
</context>
<context>
    <name>MirrorWindow</name>
    <message>
        <source>화면 미러링</source>
        <translation>画面ミラーリング</translation>
    </message>
</context>
<context>
    <name>NetworkWarningCard</name>
    <message>
        <source>여러 네트워크가 켜져 있어 자동 검색이 막힐 수 있어요</source>
        <translation>複数のネットワークがオンのため、自動検出が妨げられる場合があります</translation>
    </message>
    <message>
        <source>이더넷과 Wi‑Fi가 같은 네트워크에 함께 연결돼 있으면 폰이 자동으로 안 보일 수 있어요. 아래 방법으로 연결하세요.</source>
        <translation>イーサネットと Wi‑Fi が同じネットワークに同時に接続されていると、スマホが自動で表示されないことがあります。以下の方法で接続してください。</translation>
    </message>
    <message>
        <source>IP로 직접 연결</source>
        <translation>IP で直接接続</translation>
    </message>
    <message>
        <source>이더넷 끄고 검색</source>
        <translation>イーサネットをオフにして検索</translation>
    </message>
</context>
<context>
    <name>NotificationRows</name>
    <message>
        <source>폰 알림을 Mac 알림센터로 받기</source>
        <translation>スマートフォンの通知をこのコンピュータで受け取る</translation>
    </message>
    <message>
        <source>Mac 알림이 꺼져 있어요</source>
        <translation>デスクトップ通知がオフです</translation>
    </message>
    <message>
        <source>시스템 설정 ‘알림’에서 Quorvanta를 켜야 휴대폰·전화 알림이 Mac에 떠요.</source>
        <translation>システム設定の「通知」でQuorvantaをオンにすると、スマートフォンや通話の通知がここに表示されます。</translation>
    </message>
    <message>
        <source>시스템 설정에서 켜기</source>
        <translation>システム設定でオンにする</translation>
    </message>
    <message>
        <source>테스트 알림 보내기</source>
        <translation>テスト通知を送信</translation>
    </message>
</context>
<context>
    <name>PairingManager</name>
    <message>
        <source>시간이 초과되었습니다. 폰의 ‘무선 디버깅 → QR 코드로 기기 페어링’에서 이 QR을 스캔했는지, 같은 Wi-Fi인지 확인하세요.</source>
        <translation>タイムアウトしました。スマホの「ワイヤレス デバッグ → QR コードによるデバイスのペア設定」でこの QR コードをスキャンしたか、同じ Wi-Fi に接続しているか確認してください。</translation>
    </message>
    <message>
        <source>페어링은 완료됐습니다. 폰의 무선 디버깅 메인 화면에 표시된 IP:포트로 ‘직접 연결’해 주세요.</source>
        <translation>ペアリングは完了しました。スマホのワイヤレス デバッグのメイン画面に表示された IP:ポートで「直接接続」してください。</translation>
    </message>
    <message>
        <source>페어링 성공! 폰의 무선 디버깅 메인 화면에 보이는 IP:포트를 아래 ‘직접 연결’에 입력해 연결을 완료하세요.</source>
        <translation>ペアリングに成功しました！スマホのワイヤレス デバッグのメイン画面に表示されている IP:ポートを下の「直接接続」に入力して、接続を完了してください。</translation>
    </message>
</context>
<context>
    <name>PairingStatusLine</name>
    <message>
        <source>대기 중</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>QR 스캔을 기다리는 중… 폰에서 QR 코드를 스캔하세요.</source>
        <translation>QR コードのスキャンを待っています… スマホで QR コードをスキャンしてください。</translation>
    </message>
    <message>
        <source>페어링 중…</source>
        <translation>ペアリング中…</translation>
    </message>
    <message>
        <source>연결 중…</source>
        <translation>接続中…</translation>
    </message>
    <message>
        <source>연결됨: %1. 기기 목록에 표시됩니다.</source>
        <translation>接続しました: %1。デバイス一覧に表示されます。</translation>
    </message>
    <message>
        <source>다시 시도</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>PermissionNeededView</name>
    <message>
        <source>휴대폰에서 권한 열기</source>
        <translation>スマホで権限を開く</translation>
    </message>
    <message>
        <source>휴대폰에서 권한을 허용하면 자동으로 동기화돼요.</source>
        <translation>スマホで許可すると、自動で同期が始まります。</translation>
    </message>
</context>
<context>
    <name>PhoneBatteryIntent</name>
    <message>
        <source>휴대폰이 연결되어 있지 않아요.</source>
        <translation>スマホが接続されていません。</translation>
    </message>
    <message>
        <source>휴대폰 배터리는 %1%예요.</source>
        <translation>スマホのバッテリーは%1%です。</translation>
    </message>
</context>
<context>
    <name>PhotoPreview</name>
    <message>
        <source>편집됨</source>
        <translation>編集済み</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>이 사진을 컴퓨터나 휴대폰에 저장해요</source>
        <translation>この写真をコンピュータまたはスマートフォンに保存します</translation>
    </message>
    <message>
        <source>컴퓨터에 저장</source>
        <translation>コンピュータに保存</translation>
    </message>
    <message>
        <source>휴대폰에 저장</source>
        <translation>スマートフォンに保存</translation>
    </message>
    <message>
        <source>미리보기를 닫아요</source>
        <translation>プレビューを閉じます</translation>
    </message>
    <message>
        <source>이전 사진 (←)</source>
        <translation>前の写真 (←)</translation>
    </message>
    <message>
        <source>다음 사진 (→)</source>
        <translation>次の写真 (→)</translation>
    </message>
    <message>
        <source>축소</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>원래 크기</source>
        <translation>実際のサイズ</translation>
    </message>
    <message>
        <source>확대</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>왼쪽으로 회전</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>오른쪽으로 회전</source>
        <translation>右に回転</translation>
    </message>
    <message>
        <source>좌우 반전</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>자르기</source>
        <translation>切り抜き</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>자르기 적용</source>
        <translation>切り抜きを適用</translation>
    </message>
</context>
<context>
    <name>PhotoSaver</name>
    <message>
        <source>휴대폰 ‘Pictures/Quorvanta’에 저장했어요</source>
        <translation>スマートフォンの「Pictures/Quorvanta」に保存しました</translation>
    </message>
    <message>
        <source>휴대폰에 저장하지 못했어요.</source>
        <translation>スマートフォンに保存できませんでした。</translation>
    </message>
    <message>
        <source>저장하지 못했어요. 다시 시도해 주세요.</source>
        <translation>保存できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>‘%1’ 폴더에 저장했어요</source>
        <translation>「%1」フォルダに保存しました</translation>
    </message>
    <message>
        <source>저장하지 못했어요.</source>
        <translation>保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>PopoutMirrorView</name>
    <message>
        <source>화면을 불러오는 중</source>
        <translation>画面を読み込んでいます</translation>
    </message>
    <message>
        <source>다시 시작</source>
        <translation>もう一度開始</translation>
    </message>
    <message>
        <source>미러링을 시작하지 못했어요</source>
        <translation>ミラーリングを開始できませんでした</translation>
    </message>
    <message>
        <source>앱으로 가져오기</source>
        <translation>アプリに戻す</translation>
    </message>
</context>
<context>
    <name>QrPanel</name>
    <message>
        <source>페어링 QR 코드</source>
        <translation>ペアリング用 QR コード</translation>
    </message>
    <message>
        <source>기기에서 설정 → 개발자 옵션 → ‘무선 디버깅’을 켭니다.</source>
        <translation>デバイスで 設定 → 開発者向けオプション →「ワイヤレス デバッグ」をオンにします。</translation>
    </message>
    <message>
        <source>‘QR 코드로 기기 페어링’을 누릅니다.</source>
        <translation>「QR コードによるデバイスのペア設定」をタップします。</translation>
    </message>
    <message>
        <source>왼쪽 QR 코드를 스캔합니다. 자동으로 페어링·연결됩니다.</source>
        <translation>左の QR コードをスキャンします。自動でペアリング·接続されます。</translation>
    </message>
    <message>
        <source>개발자 옵션이 없으면: 설정 → 휴대전화 정보 → ‘빌드 번호’를 7번 탭하세요.</source>
        <translation>開発者向けオプションがない場合: 設定 → デバイス情報 →「ビルド番号」を7回タップしてください。</translation>
    </message>
</context>
<context>
    <name>ReplyWindow</name>
    <message>
        <source>답장</source>
        <translation>返信</translation>
    </message>
    <message>
        <source>메시지 입력</source>
        <translation>メッセージを入力</translation>
    </message>
    <message>
        <source>보내기</source>
        <translation>送信</translation>
    </message>
</context>
<context>
    <name>ScrcpyError</name>
    <message>
        <source>scrcpy 서버 실행 실패: </source>
        <translation>scrcpy サーバーを起動できませんでした: </translation>
    </message>
    <message>
        <source>지원하지 않는 코덱입니다 (0x%1).</source>
        <translation>対応していないコーデックです (0x%1)。</translation>
    </message>
    <message>
        <source>시간 초과: </source>
        <translation>タイムアウト: </translation>
    </message>
    <message>
        <source>기기와의 연결이 종료되었습니다.</source>
        <translation>デバイスとの接続が終了しました。</translation>
    </message>
    <message>
        <source>기기가 잘못된 데이터를 보냈습니다: </source>
        <translation>デバイスが不正なデータを送信しました: </translation>
    </message>
</context>
<context>
    <name>SectionPlaceholder</name>
    <message>
        <source>준비 중</source>
        <translation>準備中</translation>
    </message>
</context>
<context>
    <name>ServerLaunch</name>
    <message>
        <source>휴대폰에서 실행할 미러링 서버 파일(%1)이 없어요. 인터넷에 연결된 상태에서 scripts/setup을 실행해 받아 주세요.</source>
        <translation>スマホで実行するミラーリングサーバーのファイル(%1)がありません。インターネットに接続した状態で scripts/setup を実行して取得してください。</translation>
    </message>
</context>
<context>
    <name>SettingsHubView</name>
    <message>
        <source>설정</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>일반</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Mac을 켜면 Quorvanta가 자동 실행돼 연결을 유지해요. 창을 닫아도 메뉴 막대에 남아요.</source>
        <translation>ログインするとQuorvantaが自動で起動して接続を保ちます。ウインドウを閉じてもトレイに残ります。</translation>
    </message>
    <message>
        <source>로그인 시 자동 실행</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>백그라운드 연결</source>
        <translation>バックグラウンド接続</translation>
    </message>
    <message>
        <source>항상 켜짐</source>
        <translation>常にオン</translation>
    </message>
    <message>
        <source>알림</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>‘테스트 알림 보내기’를 눌렀을 때 Mac에 배너가 뜨면 휴대폰·전화 알림도 정상 표시돼요. 배터리·충전·인증번호 자동 입력·방해 금지 같은 알림 동작은 ‘알림’ 탭의 ‘알림 설정’에서 바꿀 수 있어요.</source>
        <translation>「テスト通知を送信」を押してバナーが表示されれば、スマートフォンや通話の通知も正しく表示されます。バッテリー・充電・認証コードの自動入力・おやすみモードなどの動作は「通知」タブの「通知設定」で変更できます。</translation>
    </message>
    <message>
        <source>클립보드</source>
        <translation>クリップボード</translation>
    </message>
    <message>
        <source>Mac에서 복사한 텍스트·이미지가 휴대폰으로, 휴대폰에서 복사한 텍스트가 Mac으로 자동 전달돼요. 휴대폰 사진은 공유 메뉴의 ‘맥으로 보내기’ 또는 빠른 설정 타일로 보낼 수 있어요.</source>
        <translation>ここでコピーしたテキスト・画像はスマートフォンへ、スマートフォンでコピーしたテキストはここへ自動で送られます。スマートフォンの写真は共有メニューの「Macに送る」またはクイック設定タイルで送れます。</translation>
    </message>
    <message>
        <source>클립보드 자동 공유</source>
        <translation>クリップボードを自動共有</translation>
    </message>
    <message>
        <source>소리</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>미러링 중 휴대폰에서 재생되는 음악·영상 소리가 Mac 스피커로 나와요. 켜고 끄기는 다음 미러링부터 적용되고, 미러링 화면의 스피커 버튼으로 바로 음소거할 수 있어요.</source>
        <translation>ミラーリング中にスマートフォンで再生される音楽・動画の音がこのコンピュータのスピーカーから出ます。オン・オフは次のミラーリングから適用され、ミラーリング画面のスピーカーボタンですぐに消音できます。</translation>
    </message>
    <message>
        <source>폰 소리를 Mac으로 듣기</source>
        <translation>スマートフォンの音をこのコンピュータで聞く</translation>
    </message>
    <message>
        <source>사진</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>새 사진 자동 가져오기</source>
        <translation>新しい写真を自動で読み込む</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>기본값은 Mac 시스템 언어예요. 바꾸면 앱이 자동으로 다시 시작돼요.</source>
        <translation>デフォルトはシステムの言語です。変更するとアプリが自動で再起動します。</translation>
    </message>
    <message>
        <source>업데이트</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>하루에 한 번 자동으로 새 버전을 확인해요. 지금 바로 확인하려면 ‘업데이트 확인…’을 누르세요.</source>
        <translation>1日に1回、新しいバージョンを自動で確認します。今すぐ確認するには「アップデートを確認…」を押してください。</translation>
    </message>
    <message>
        <source>현재 버전</source>
        <translation>現在のバージョン</translation>
    </message>
    <message>
        <source>지원</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>문제가 생기면 진단 정보와 함께 보내주세요. 버전·연결 상태·최근 로그가 자동으로 수집돼 원인을 빨리 찾는 데 도움이 돼요.</source>
        <translation>問題が起きたら診断情報と一緒に送ってください。バージョン・接続状態・最近のログが自動で収集され、原因をすばやく見つけるのに役立ちます。</translation>
    </message>
    <message>
        <source>버그 리포트 보내기</source>
        <translation>バグレポートを送信</translation>
    </message>
</context>
<context>
    <name>SettingsKeys</name>
    <message>
        <source>다운로드</source>
        <translation>ダウンロード</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Mac을 켜면 Quorvanta가 자동으로 실행돼 휴대폰과 연결을 유지해요.</source>
        <translation>ログインするとQuorvantaが自動で起動し、スマートフォンとの接続を保ちます。</translation>
    </message>
    <message>
        <source>로그인 시 자동 실행</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>창을 닫아도 메뉴 막대에 남아 휴대폰과 연결을 유지해요. 완전히 끄려면 메뉴 막대에서 종료하세요.</source>
        <translation>ウインドウを閉じてもトレイに残り、スマートフォンとの接続を保ちます。完全に終了するにはトレイから終了してください。</translation>
    </message>
    <message>
        <source>백그라운드 연결</source>
        <translation>バックグラウンド接続</translation>
    </message>
    <message>
        <source>항상 켜짐</source>
        <translation>常にオン</translation>
    </message>
    <message>
        <source>업데이트</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>하루에 한 번 자동으로 새 버전을 확인해요. 지금 바로 확인하려면 ‘업데이트 확인…’을 누르세요.</source>
        <translation>1日に1回、新しいバージョンを自動で確認します。今すぐ確認するには「アップデートを確認…」を押してください。</translation>
    </message>
    <message>
        <source>현재 버전</source>
        <translation>現在のバージョン</translation>
    </message>
    <message>
        <source>알림</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>‘테스트 알림 보내기’를 눌렀을 때 Mac에 배너가 뜨면 휴대폰·전화 알림도 정상적으로 표시돼요.</source>
        <translation>「テスト通知を送信」を押してバナーが表示されれば、スマートフォンや通話の通知も正しく表示されます。</translation>
    </message>
    <message>
        <source>클립보드</source>
        <translation>クリップボード</translation>
    </message>
    <message>
        <source>Mac에서 복사한 텍스트·이미지가 휴대폰으로, 휴대폰에서 복사한 텍스트가 Mac으로 자동 전달돼요. 휴대폰 사진은 공유 메뉴에서 ‘맥으로 보내기’를 누르면 Mac 클립보드로 들어와요.</source>
        <translation>ここでコピーしたテキスト・画像はスマートフォンへ、スマートフォンでコピーしたテキストはここへ自動で送られます。スマートフォンの写真は共有メニューで「Macに送る」を押すとこのクリップボードに入ります。</translation>
    </message>
    <message>
        <source>클립보드 자동 공유</source>
        <translation>クリップボードを自動共有</translation>
    </message>
    <message>
        <source>사진</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>휴대폰에서 새로 찍은 사진·스크린샷을 Mac의 ‘사진/Quorvanta’ 폴더로 자동으로 가져와요. ‘저장 폴더’는 갤러리에서 사진을 내려받을 위치예요.</source>
        <translation>スマートフォンで新しく撮った写真・スクリーンショットを「ピクチャ/Quorvanta」フォルダに自動で読み込みます。「保存フォルダ」はギャラリーから写真をダウンロードする場所です。</translation>
    </message>
    <message>
        <source>새 사진 자동 가져오기</source>
        <translation>新しい写真を自動で読み込む</translation>
    </message>
    <message>
        <source>기본값은 Mac 시스템 언어예요. 언어를 바꾸면 적용을 위해 앱이 자동으로 다시 시작돼요.</source>
        <translation>デフォルトはシステムの言語です。言語を変えると、適用のためにアプリが自動で再起動します。</translation>
    </message>
    <message>
        <source>일반</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>연동</source>
        <translation>連携</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>言語</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>설정</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Quorvanta</source>
        <translation>Quorvanta</translation>
    </message>
</context>
<context>
    <name>StatusChip</name>
    <message>
        <source>연결 상태: %1</source>
        <translation>接続状態: %1</translation>
    </message>
    <message>
        <source>휴대폰 찾는 중…</source>
        <translation>スマホを探しています…</translation>
    </message>
    <message>
        <source>연결 오류</source>
        <translation>接続エラー</translation>
    </message>
    <message>
        <source>연결된 기기 없음</source>
        <translation>接続中のデバイスなし</translation>
    </message>
    <message>
        <source>%1 연결됨</source>
        <translation>%1に接続済み</translation>
    </message>
    <message>
        <source>휴대폰 %1대 연결됨</source>
        <translation>スマホ%1台に接続済み</translation>
    </message>
</context>
<context>
    <name>SystemNotifier</name>
    <message>
        <source>답장</source>
        <translation>返信</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>메시지 입력</source>
        <translation>メッセージを入力</translation>
    </message>
    <message>
        <source>보내기</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>인증번호 %1</source>
        <translation>認証コード %1</translation>
    </message>
    <message>
        <source>클립보드에 복사됐어요 · Ctrl+V로 붙여넣기</source>
        <translation>クリップボードにコピーしました · Ctrl+Vで貼り付け</translation>
    </message>
    <message>
        <source>전화 수신</source>
        <translation>着信</translation>
    </message>
    <message>
        <source>이미지를 클립보드에 복사했어요</source>
        <translation>画像をクリップボードにコピーしました</translation>
    </message>
    <message>
        <source>Ctrl+V로 붙여넣기</source>
        <translation>Ctrl+Vで貼り付け</translation>
    </message>
    <message>
        <source>새 사진 도착</source>
        <translation>新しい写真</translation>
    </message>
    <message>
        <source>휴대폰에서 사진 %1장을 가져왔어요</source>
        <translation>スマホから写真を%1枚取り込みました</translation>
    </message>
    <message>
        <source>테스트 알림</source>
        <translation>テスト通知</translation>
    </message>
    <message>
        <source>이 알림이 보이면 휴대폰 알림도 Mac에 표시돼요.</source>
        <translation>この通知が見えれば、スマホの通知もこのコンピューターに表示されます。</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>설정…</source>
        <translation>設定…</translation>
    </message>
</context>
<context>
    <name>UpdateAlert</name>
    <message>
        <source>업데이트</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>새 버전 Quorvanta %1이(가) 나왔어요. 릴리스 페이지에서 내려받을 수 있어요.</source>
        <translation>新しいバージョン Quorvanta %1 が公開されました。リリースページからダウンロードできます。</translation>
    </message>
    <message>
        <source>Quorvanta %1은(는) 최신 버전이에요.</source>
        <translation>Quorvanta %1 は最新バージョンです。</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>릴리스 페이지 열기</source>
        <translation>リリースページを開く</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>업데이트 정보를 받지 못했어요.</source>
        <translation>アップデート情報を取得できませんでした。</translation>
    </message>
    <message>
        <source>업데이트 정보의 서명을 확인할 수 없어요.</source>
        <translation>アップデート情報の署名を確認できません。</translation>
    </message>
    <message>
        <source>업데이트 정보를 읽을 수 없어요.</source>
        <translation>アップデート情報を読み取れません。</translation>
    </message>
</context>
<context>
    <name>VirtualMic</name>
    <message>
        <source>가상 마이크를 만들지 못했어요.</source>
        <translation>仮想マイクを作成できませんでした。</translation>
    </message>
</context>
<context>
    <name>WirelessPairingController</name>
    <message>
        <source>이더넷</source>
        <translation>イーサネット</translation>
    </message>
    <message>
        <source>자동으로 끄지 못했어요. 시스템 설정 → 네트워크에서 이더넷을 잠시 꺼주세요.</source>
        <translation>自動でオフにできませんでした。システム設定 → ネットワークでイーサネットを一時的にオフにしてください。</translation>
    </message>
    <message>
        <source>이더넷을 껐어요. 다시 검색 중…</source>
        <translation>イーサネットをオフにしました。再検索しています…</translation>
    </message>
</context>
<context>
    <name>WirelessPairingView</name>
    <message>
        <source>무선 연결</source>
        <translation>ワイヤレス接続</translation>
    </message>
    <message>
        <source>USB 없이 Wi-Fi로 Android 기기를 연결합니다 (Android 11+)</source>
        <translation>USB なしで Wi-Fi 経由で Android デバイスを接続します (Android 11 以降)</translation>
    </message>
    <message>
        <source>연결 창을 닫아요</source>
        <translation>接続ウィンドウを閉じます</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>연결 방식</source>
        <translation>接続方法</translation>
    </message>
    <message>
        <source>QR 코드</source>
        <translation>QR コード</translation>
    </message>
    <message>
        <source>페어링 코드</source>
        <translation>ペアリングコード</translation>
    </message>
</context>
</TS>
